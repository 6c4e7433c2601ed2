"""The kill test's checker must catch each way a save can be lost or broken, and let legitimate
play (wins, upgrades, candy packs) through. Run: python3 tools/reliability/test_saves.py"""

import copy
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import saves  # noqa: E402

# Two levels; one upgrade whose second step costs 40 and third 90.
CONFIG = {
    "gameConfig": {
        "kitchenwareUpgrades": [],
        "ingredUpgrades": [{"id": "cone", "steps": [{"cost": 0}, {"cost": 40}, {"cost": 90}]}],
    },
    "levels": [{}, {}],
}


def progress(coins=100, cone=1, candies=3, unlocked=(True, False), stars=(0, 0)):
    return {
        "a": False,
        "c": coins,
        "progIceCream": {
            "kitchenware": [],
            "ingredients": [{"id": "cone", "lvl": {"idx": cone, "isNew": False}}],
            "candyCount": candies,
        },
        "levels": [{"isUnlocked": u, "stars": n} for u, n in zip(unlocked, stars)],
    }


def state(**kw):
    return {
        saves.PROGRESS: progress(**kw),
        saves.SETTINGS: {"isBgmOn": True, "isSfxOn": True},
        saves.TUTOR: {"hasTrashed": False, "hasCandyJar": False},
        saves.FRAMEWORK_SETTINGS: {"sfxOn": True, "bgmOn": True, "lang": "en"},
        saves.PACING: {"runs": 1},
    }


def changed(base, name, edit):
    s = copy.deepcopy(base)
    edit(s[name])
    return s


def expect(test, found, expected):
    """No finding when expected is None, else one that contains it."""
    if expected is None:
        test.assertEqual(found, [])
    else:
        test.assertTrue(any(expected in f for f in found), found)


class Shape(unittest.TestCase):
    def test_cases(self):
        good = state()
        cases = [
            ("well formed", good, None),
            ("truncated", dict(good, **{saves.PROGRESS: saves.Broken("not JSON")}), "not JSON"),
            ("missing file", {k: v for k, v in good.items() if k != saves.TUTOR}, "tutor.json is missing"),
            ("coins as text", changed(good, saves.PROGRESS, lambda p: p.update(c="100")), "root.c is not an integer"),
            ("bool for int", changed(good, saves.PROGRESS, lambda p: p.update(c=True)), "root.c is not an integer"),
            ("keys out of order", dict(good, **{saves.SETTINGS: {"isSfxOn": True, "isBgmOn": True}}), "has keys"),
            ("extra key", changed(good, saves.TUTOR, lambda t: t.update(x=1)), "has keys"),
            ("level count", changed(good, saves.PROGRESS, lambda p: p["levels"].pop()), "1 levels"),
            ("first level locked", state(unlocked=(False, False)), "first level is locked"),
            ("upgrade beyond its steps", state(cone=4), "cone at level 4 of 3"),
        ]
        for name, s, expected in cases:
            with self.subTest(name):
                expect(self, saves.problems(s, CONFIG), expected)


class Loss(unittest.TestCase):
    def test_cases(self):
        before = state(coins=200, cone=2, candies=5, unlocked=(True, True))
        cases = [
            ("unchanged", before, 0, None),
            ("a win", state(coins=260, cone=2, candies=5, unlocked=(True, True), stars=(2, 0)), 0, None),
            ("an upgrade paid for", state(coins=110, cone=3, candies=5, unlocked=(True, True)), 0, None),
            ("a candy pack", state(coins=0, cone=2, candies=15, unlocked=(True, True)), 0, None),
            ("candies used in play", state(coins=200, cone=2, candies=2, unlocked=(True, True)), 3, None),
            ("reset to defaults", state(coins=0, cone=1, candies=3), 0, "level 2 was unlocked"),
            ("coins lost", state(coins=150, cone=2, candies=5, unlocked=(True, True)), 0, "coins fell"),
            ("more coins gone than the upgrade cost", state(coins=100, cone=3, candies=5, unlocked=(True, True)), 0, "coins fell"),
            ("upgrade lost", state(coins=200, cone=1, candies=5, unlocked=(True, True)), 0, "cone fell"),
            ("candies lost", state(coins=200, cone=2, candies=1, unlocked=(True, True)), 3, "candies fell"),
            ("progress gone", {k: v for k, v in before.items() if k != saves.PROGRESS}, 0, "progress is gone"),
            ("lesson forgotten", None, 0, "lesson was given"),
        ]
        taught = changed(before, saves.TUTOR, lambda t: t.update(hasTrashed=True))
        for name, after, candies, expected in cases:
            with self.subTest(name):
                earlier = taught if after is None else before
                expect(self, saves.lost(earlier, before if after is None else after, CONFIG, candies), expected)
        starred = state(coins=200, cone=2, candies=5, unlocked=(True, True), stars=(3, 0))
        expect(self, saves.lost(starred, before, CONFIG), "level 1 fell from 3 stars to 0")


class Folder(unittest.TestCase):
    def test_reads_files_and_reports_broken_and_set_aside_ones(self):
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, saves.PROGRESS), "w") as f:
                json.dump(progress(), f)
            with open(os.path.join(d, saves.TUTOR), "w") as f:
                f.write('{"hasTrashed":tr')
            open(os.path.join(d, "sts.json.corrupt-1"), "w").close()
            s = saves.read_state(d)
            self.assertEqual(s[saves.PROGRESS]["c"], 100)
            self.assertIsInstance(s[saves.TUTOR], saves.Broken)
            self.assertNotIn(saves.SETTINGS, s)
            self.assertEqual(saves.set_aside(d), ["sts.json.corrupt-1"])


if __name__ == "__main__":
    unittest.main()
