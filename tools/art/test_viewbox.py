"""The view-box check catches each way a shape leaves its picture, and passes shapes that stay in.

`python3 tools/art/test_viewbox.py`: a table of small SVG documents, each with how far its worst
shape reaches past the view box (0 when none does).
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import viewbox  # noqa: E402

HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">'

CASES = [
    # name, body, how far past the edge
    ("circle inside", '<circle cx="50" cy="50" r="40"/>', 0),
    ("stroke pushes a circle out", '<circle cx="50" cy="52" r="47" stroke="#000" stroke-width="4"/>', 1),
    ("no stroke, no stroke width", '<circle cx="50" cy="52" r="47" stroke-width="4"/>', 0),
    ("ellipse off the right", '<ellipse cx="90" cy="50" rx="15" ry="5"/>', 5),
    ("rect off the top", '<rect x="10" y="-3" width="20" height="20"/>', 3),
    ("rounded corner turned inside", '<rect x="0" y="40" width="20" height="20" rx="10" '
                                     'transform="rotate(45 10 50)"/>', 0),
    ("square corner turned out", '<rect x="0" y="40" width="20" height="20" transform="rotate(45 10 50)"/>', 4.14),
    ("group translate carries down", '<g transform="translate(0,30)"><rect x="0" y="70" width="10" height="8"/></g>',
     8),
    ("stroke inherited from a group", '<g stroke="#000" stroke-width="10"><line x1="10" y1="97" x2="90" y2="97"/></g>',
     2),
    ("curve bulges past its ends", '<path d="M10,90 Q50,130 90,90"/>', 10),
    ("curve controls outside, curve inside", '<path d="M10,10 C10,-2 90,-2 90,10" stroke="#000" '
                                             'stroke-width="2"/>', 0),
    ("relative arc past the bottom", '<path d="M20,80 a30,30 0 0 0 60,0"/>', 10),
    ("scaled group shrinks in", '<g transform="scale(0.5)"><circle cx="100" cy="100" r="90"/></g>', 0),
]


class ViewBoxTest(unittest.TestCase):
    def test_each_case(self):
        for name, body, past in CASES:
            with self.subTest(name):
                found = viewbox.overflows(HEAD + body + "</svg>")
                worst = max((p for _, p in found), default=0)
                self.assertAlmostEqual(worst, past, delta=0.15)

    def test_view_box_origin_counts(self):
        text = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">'
                '<circle cx="0" cy="0" r="45"/></svg>')
        self.assertEqual(viewbox.overflows(text), [])

    def test_backgrounds_may_bleed(self):
        self.assertEqual(viewbox.sprite_name("/x/assets/sprites/bg/game.svg"), "bg/game")
        self.assertTrue(any(viewbox.sprite_name("a/sprites/bg/game.svg").startswith(b) for b in viewbox.BLEEDS))


if __name__ == "__main__":
    unittest.main()
