"""Paid against granted, read without the game's own code: whether each payment of the store
reached the progress exactly once.

The purchase kill test knows every payment it made (transaction id -> coins of its pack) and the
coins the progress held before the first; nothing else changes the coins in its runs. A payment
stays in the store's ledger ("unfinished") until the game has granted it; the progress records
the transactions it granted ("granted") in the same file as the coins.
"""

import json
import os

import saves

GRANTED = "granted"
DOUBLE, LOST, WRONG = "granted twice", "lost", "wrong"


def unfinished(state):
    """The transaction ids the ledger still holds (an empty set when there is no ledger)."""
    ledger = state.get(saves.LEDGER)
    if not isinstance(ledger, dict):
        return set()
    return {entry["transactionId"] for entry in ledger["unfinished"]}


def findings(state, base_coins, paid):
    """[(kind, text)] for one state: kind DOUBLE, LOST or WRONG."""
    progress, ledger = state.get(saves.PROGRESS), state.get(saves.LEDGER)
    if not isinstance(progress, dict):
        return [(LOST, "the progress is gone or unreadable: %r" % (progress,))]
    if isinstance(ledger, saves.Broken):
        return [(WRONG, "the ledger is unreadable: %s" % ledger.why)]
    found = []
    waiting = unfinished(state)
    found += [(WRONG, "the ledger holds %s, never paid" % t) for t in sorted(waiting - set(paid))]
    finished = {t for t in paid if t not in waiting}
    got = progress["c"] - base_coins
    recorded = progress.get(GRANTED)
    if recorded is None:
        # A progress that records no grants: only the sum of the coins tells.
        if got > sum(paid.values()):
            found.append((DOUBLE, "%d coins granted for payments worth %d" % (got, sum(paid.values()))))
        if got < sum(paid[t] for t in finished):
            found.append((LOST, "%d coins granted, the finished payments are worth %d" % (
                got, sum(paid[t] for t in finished))))
        return found
    found += [(DOUBLE, "%s is recorded twice" % t) for t in sorted({t for t in recorded if recorded.count(t) > 1})]
    found += [(WRONG, "%s is recorded as granted, never paid" % t) for t in sorted(set(recorded) - set(paid))]
    found += [(LOST, "%s left the ledger ungranted" % t) for t in sorted(finished - set(recorded))]
    worth = sum(paid[t] for t in set(recorded) & set(paid))
    if got > worth:
        found.append((DOUBLE, "%d coins granted, the recorded grants are worth %d" % (got, worth)))
    elif got < worth:
        found.append((LOST, "%d coins granted, the recorded grants are worth %d" % (got, worth)))
    return found


def all_delivered(state, base_coins, paid):
    """After a run that was not killed and had time to deliver: every payment granted, none waiting."""
    found = findings(state, base_coins, paid)
    waiting = unfinished(state)
    if waiting:
        found.append((LOST, "still undelivered after a whole run: %s" % ", ".join(sorted(waiting))))
    return found


def pack_coins(catalogue_path):
    """{product id: coins} from the purchase service's catalogue."""
    with open(catalogue_path, encoding="utf-8") as f:
        return {p["id"]: p["coins"] for p in json.load(f)["products"]}


def add_payment(folder, product, next_id):
    """Writes one more unfinished payment into the ledger, as the store records a payment; returns
    its transaction id. next_id is the lowest number the test has not used."""
    path = os.path.join(folder, saves.LEDGER)
    ledger = {"nextTransaction": 1, "unfinished": []}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            ledger = json.load(f)
    number = max(next_id, ledger["nextTransaction"])
    transaction = "T%d" % number
    ledger["unfinished"].append({"transactionId": transaction, "productId": product})
    ledger["nextTransaction"] = number + 1
    write_json(path, ledger)
    return transaction, number + 1


def write_json(path, value):
    with open(path + ".killtest", "w", encoding="utf-8") as f:
        json.dump(value, f, separators=(",", ":"))
    os.replace(path + ".killtest", path)
