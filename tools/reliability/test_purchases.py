"""The purchase kill test's checker must catch a payment granted twice or lost, and let every
honest moment of a delivery through. Run: python3 tools/reliability/test_purchases.py"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import purchases  # noqa: E402
import saves  # noqa: E402

BASE = 1000
PAID = {"T1": 500, "T2": 2000}


def state(coins, waiting, granted=None):
    progress = {"a": False, "c": coins, "progIceCream": {}, "levels": []}
    if granted is not None:
        progress[purchases.GRANTED] = granted
    ledger = {"nextTransaction": 3, "unfinished": [{"transactionId": t, "productId": "p"} for t in waiting]}
    return {saves.PROGRESS: progress, saves.LEDGER: ledger}


class Findings(unittest.TestCase):
    def test_cases(self):
        D, L, W = purchases.DOUBLE, purchases.LOST, purchases.WRONG
        cases = [
            ("nothing delivered yet", state(1000, ["T1", "T2"], []), []),
            ("granted, the ledger not yet cleared", state(1500, ["T1", "T2"], ["T1"]), []),
            ("all delivered", state(3500, [], ["T1", "T2"]), []),
            ("granted again after a kill", state(2000, ["T1", "T2"], ["T1"]), [D]),
            ("recorded twice", state(2000, ["T2"], ["T1", "T1"]), [D]),
            ("finished without its coins", state(1000, ["T2"], []), [L]),
            ("coins without their record", state(1500, ["T1", "T2"], []), [D]),
            ("record without its coins", state(1000, ["T2"], ["T1"]), [L]),
            ("a payment nobody made", state(1000, ["T1", "T2", "T9"], []), [W]),
            ("no record kept: granted twice", state(4500, [], None), [D]),
            ("no record kept: one lost", state(1500, [], None), [L]),
            ("no record kept: one waiting", state(1500, ["T2"], None), []),
            ("progress gone", {saves.LEDGER: state(0, [])[saves.LEDGER]}, [L]),
        ]
        for name, s, kinds in cases:
            with self.subTest(name):
                found = purchases.findings(s, BASE, PAID)
                self.assertEqual({kind for kind, _ in found}, set(kinds), found)

    def test_a_run_left_alone_must_deliver_everything(self):
        self.assertEqual(purchases.all_delivered(state(3500, [], ["T1", "T2"]), BASE, PAID), [])
        found = purchases.all_delivered(state(1500, ["T2"], ["T1"]), BASE, PAID)
        self.assertEqual([kind for kind, _ in found], [purchases.LOST], found)


if __name__ == "__main__":
    unittest.main()
