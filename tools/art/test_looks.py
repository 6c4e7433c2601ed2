"""Every flavour the game configures is told apart by its marks, not only by its colour.

`python3 tools/art/test_looks.py`: each configured flavour draws a pattern of its own on its
scoops and tubs (none shares one, none falls back to the plain specks of unknown ids).
"""

import sys
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import catalog  # noqa: E402
from food import flavour_look  # noqa: E402
from pieces import scoop_pattern  # noqa: E402
from svgkit import Svg  # noqa: E402


class FlavourLooks(unittest.TestCase):
    def test_each_flavour_has_its_own_pattern(self):
        flavours = catalog.load_ids(str(HERE.parents[1] / "assets" / "config"))["flavours"]
        self.assertGreaterEqual(len(flavours), 6)
        patterns = {}
        for fid in flavours:
            with self.subTest(fid):
                _, bits = flavour_look(fid)
                self.assertTrue(scoop_pattern(Svg(150, 125), 0, 0, 150, 125, bits), f"{fid}: {bits} draws no pattern")
                self.assertNotIn(bits, patterns, f"{fid} and {patterns.get(bits)} look alike")
                patterns[bits] = fid


if __name__ == "__main__":
    unittest.main()
