"""What the game keeps in its data folder, read without the game's own code: each file's shape,
and whether a later state lost anything a child earned against an earlier one.

A state is the folder read at one moment: {file name: parsed JSON, or a Broken}. Two states are
compared with lost(earlier, later, config); the game's configuration gives the levels and the
upgrade prices, so coins spent on upgrades are told from coins lost.
"""

import json
import math
import os

PROGRESS = "ktw.json"
SETTINGS = "sts.json"
TUTOR = "tutor.json"
FRAMEWORK_SETTINGS = "settings.json"
LEDGER = "purchases-ledger.json"
PACING = "ads-pacing.json"
CONSENT = "ads-consent.json"
CANDY_PACK = 10
CANDY_FEE = 30

# The shape of each file: a dict of key -> shape (keys in this order, no others), [shape] for a
# list, or a type. Optional(shape): a key that files written before it was added lack.
class Optional:
    def __init__(self, shape):
        self.shape = shape


ITEM = {"id": str, "lvl": {"idx": int, "isNew": bool}}
SHAPES = {
    PROGRESS: {
        "a": bool,
        "c": int,
        "progIceCream": {"kitchenware": [ITEM], "ingredients": [ITEM], "candyCount": int},
        "levels": [{"isUnlocked": bool, "stars": int}],
        "granted": Optional([str]),
    },
    SETTINGS: {"isBgmOn": bool, "isSfxOn": bool},
    TUTOR: {"hasTrashed": bool, "hasCandyJar": bool},
    FRAMEWORK_SETTINGS: {"sfxOn": bool, "bgmOn": bool, "lang": str},
    LEDGER: {"nextTransaction": int, "unfinished": [{"transactionId": str, "productId": str}]},
    PACING: {"runs": int},
    CONSENT: {"answered": bool},
}
# Written at every start; the others only when something happens (a purchase, consent).
ALWAYS = (PROGRESS, SETTINGS, TUTOR, FRAMEWORK_SETTINGS, PACING)


class Broken:
    def __init__(self, why):
        self.why = why

    def __repr__(self):
        return "Broken(%s)" % self.why


def shape_problems(value, shape, where):
    if isinstance(shape, dict):
        if not isinstance(value, dict):
            return ["%s is not an object" % where]
        keys = [k for k, inner in shape.items() if k in value or not isinstance(inner, Optional)]
        if list(value.keys()) != keys:
            return ["%s has keys %s, not %s" % (where, list(value.keys()), keys)]
        problems = []
        for key in keys:
            inner = shape[key].shape if isinstance(shape[key], Optional) else shape[key]
            problems += shape_problems(value[key], inner, "%s.%s" % (where, key))
        return problems
    if isinstance(shape, list):
        if not isinstance(value, list):
            return ["%s is not a list" % where]
        problems = []
        for i, item in enumerate(value):
            problems += shape_problems(item, shape[0], "%s[%d]" % (where, i))
        return problems
    # bool is an int in Python: tell them apart.
    if shape is int and (isinstance(value, bool) or not isinstance(value, int)):
        return ["%s is not an integer" % where]
    if not isinstance(value, shape) or (shape is not bool and isinstance(value, bool)):
        return ["%s is not a %s" % (where, shape.__name__)]
    return []


def read_state(folder):
    """The folder's files as {name: JSON or Broken}; missing files are left out."""
    state = {}
    for name in SHAPES:
        path = os.path.join(folder, name)
        try:
            with open(path, "rb") as f:
                text = f.read()
        except FileNotFoundError:
            continue
        except OSError as e:
            state[name] = Broken(str(e))
            continue
        try:
            state[name] = json.loads(text.decode("utf-8"))
        except (ValueError, UnicodeDecodeError) as e:
            state[name] = Broken("not JSON (%s): %r" % (e, text[:80]))
    return state


def set_aside(folder):
    """Files the game set aside because it could not read them: never expected here."""
    return sorted(n for n in os.listdir(folder) if ".corrupt-" in n)


def steps_of(config):
    game = config["gameConfig"]
    steps = {}
    for group in ("kitchenwareUpgrades", "ingredUpgrades"):
        for upgrade in game[group]:
            steps[upgrade["id"].strip().lower()] = upgrade["steps"]
    return steps


def problems(state, config, required=ALWAYS):
    """What is wrong with one state on its own: a required file missing (one the game wrote
    before), broken or misshapen files, impossible values."""
    found = []
    for name in required:
        if name not in state:
            found.append("%s is missing" % name)
    for name, value in state.items():
        if isinstance(value, Broken):
            found.append("%s: %s" % (name, value.why))
            continue
        found += ["%s: %s" % (name, p) for p in shape_problems(value, SHAPES[name], "root")]
    progress = state.get(PROGRESS)
    if isinstance(progress, dict) and not any(p.startswith(PROGRESS) for p in found):
        levels = progress["levels"]
        if len(levels) != len(config["levels"]):
            found.append("%s: %d levels, the configuration has %d" % (PROGRESS, len(levels), len(config["levels"])))
        if levels and not levels[0]["isUnlocked"]:
            found.append("%s: the first level is locked" % PROGRESS)
        steps = steps_of(config)
        for group in ("kitchenware", "ingredients"):
            for item in progress["progIceCream"][group]:
                top = len(steps.get(item["id"].strip().lower(), []))
                if not 1 <= item["lvl"]["idx"] <= max(top, 1):
                    found.append("%s: %s at level %d of %d" % (PROGRESS, item["id"], item["lvl"]["idx"], top))
    return found


def levels_of(progress):
    items = {}
    for group in ("kitchenware", "ingredients"):
        for item in progress["progIceCream"][group]:
            items[item["id"].strip().lower()] = item["lvl"]["idx"]
    return items


def spent_between(before, after, steps):
    """Coins the upgrades bought between two progress records cost (step k+1 costs steps[k])."""
    spent = 0
    for item, level in levels_of(after).items():
        was = levels_of(before).get(item, 1)
        for k in range(was, level):
            if k < len(steps.get(item, [])):
                spent += steps[item][k]["cost"]
    return spent


def lost(earlier, later, config, candies_usable=0):
    """What a child had in `earlier` and no longer has in `later` (both well-formed states). Up to
    candies_usable candies may have been used in play between the two."""
    found = []
    before, after = earlier.get(PROGRESS), later.get(PROGRESS)
    if isinstance(before, dict):
        if not isinstance(after, dict):
            return ["%s: the progress is gone" % PROGRESS]
        for i, (was, now) in enumerate(zip(before["levels"], after["levels"])):
            if was["isUnlocked"] and not now["isUnlocked"]:
                found.append("level %d was unlocked and is locked" % (i + 1))
            if now["stars"] < was["stars"]:
                found.append("level %d fell from %d stars to %d" % (i + 1, was["stars"], now["stars"]))
        if len(after["levels"]) < len(before["levels"]):
            found.append("%d levels became %d" % (len(before["levels"]), len(after["levels"])))
        now_levels = levels_of(after)
        for item, level in levels_of(before).items():
            if now_levels.get(item, 0) < level:
                found.append("%s fell from level %d to %s" % (item, level, now_levels.get(item)))
        steps = steps_of(config)
        candies_bought = max(0, after["progIceCream"]["candyCount"] - before["progIceCream"]["candyCount"])
        packs = math.ceil(candies_bought / CANDY_PACK)
        paid = spent_between(before, after, steps) + packs * CANDY_PACK * CANDY_FEE
        if after["c"] < before["c"] - paid:
            found.append("coins fell from %d to %d with %d spent" % (before["c"], after["c"], paid))
        candies_before = before["progIceCream"]["candyCount"]
        candies_after = after["progIceCream"]["candyCount"]
        if candies_after < candies_before - candies_usable:
            found.append("candies fell from %d to %d" % (candies_before, candies_after))
    was_tutor, now_tutor = earlier.get(TUTOR), later.get(TUTOR)
    if isinstance(was_tutor, dict) and isinstance(now_tutor, dict):
        for flag, given in was_tutor.items():
            if given and not now_tutor.get(flag):
                found.append("the %s lesson was given and is forgotten" % flag)
    return found


def load_config(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)
