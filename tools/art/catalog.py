"""The game's sprite list: every path the game's code builds, for every id and level the
configuration can reach. Ids and level counts are read from the game configuration under
assets/config/ when it is there; DEFAULT_IDS stands in until then."""

import glob
import json
import os
import sys

import food
import people

DEFAULT_IDS = {
    "flavours": ["ice_chocolate", "ice_vanilla", "ice_strawberry", "ice_mint", "ice_blueberry",
                 "ice_banana"],
    "toppings": ["cherry", "sprinkles", "choco_chip"],
    # Upgrade steps per ingredient and kitchenware id (the sprites exist for levels 1..steps).
    "ingredient_steps": {"cone": 3, "ice": 3, "cherry": 3, "sprinkles": 3, "choco": 3,
                         "milkshake": 3, "cupcake": 3},
    "kitchenware_steps": {"milkshake_maker": 3, "oven": 3},
}


def _walk(node):
    if isinstance(node, dict):
        yield node
        for value in node.values():
            yield from _walk(value)
    elif isinstance(node, list):
        for value in node:
            yield from _walk(value)


def load_ids(config_dir):
    """The ids from the first JSON file under config_dir that holds a game configuration."""
    for path in sorted(glob.glob(os.path.join(config_dir, "**", "*.json"), recursive=True)):
        try:
            with open(path, encoding="utf-8") as f:
                doc = json.load(f)
        except (OSError, ValueError) as err:
            print(f"art: skipping {path}: {err}", file=sys.stderr)
            continue
        for node in _walk(doc):
            if "lvlIceCreams" in node:
                return _ids_from_game_model(node, path)
    print("art: no game configuration found, using the default ids", file=sys.stderr)
    return DEFAULT_IDS


def _steps(upgrades):
    return {u.get("id", ""): len(u.get("steps", [])) for u in upgrades if u.get("id")}


def _ids_from_game_model(model, path):
    print(f"art: ids from {os.path.relpath(path)}", file=sys.stderr)
    return {
        "flavours": [m["id"] for m in model.get("lvlIceCreams", []) if m.get("id")],
        "toppings": [m["id"] for m in model.get("lvlToppings", []) if m.get("id")],
        "ingredient_steps": _steps(model.get("ingredUpgrades", [])),
        "kitchenware_steps": _steps(model.get("kitchenwareUpgrades", [])),
    }


def levels_of(ids, ingredient):
    """Levels 1..N of an ingredient: N is its upgrade's step count, looked up by the full id, then
    by the part before the first "_" (as the coin values are); at least 1."""
    steps = ids["ingredient_steps"]
    count = steps.get(ingredient)
    if count is None:
        count = steps.get(ingredient.split("_")[0], 1)
    return range(1, max(1, count) + 1)


def kitchen_levels(ids, item):
    return range(1, max(1, ids["kitchenware_steps"].get(item, 1)) + 1)


def full(fn, *args):
    return lambda svg: fn(svg, *args)


def food_sprites(ids):
    out = []
    for lvl in levels_of(ids, "cone"):
        out.append((f"icecream/cone_{lvl}", food.CONE_W, food.CONE_H, full(food.game_cone, lvl)))
    for fid in ids["flavours"]:
        for lvl in levels_of(ids, fid):
            out.append((f"icecream/{fid}_{lvl}", food.SCOOP_W, food.SCOOP_H,
                        full(food.game_scoop, fid, lvl)))
            out.append((f"icecream/box_{fid}_{lvl}", food.BOX_W, food.BOX_H,
                        full(food.flavour_box, fid, lvl)))
        out.append((f"icecream/box_{fid}_lid", food.BOX_W, food.BOX_H,
                    full(food.flavour_box_lid, fid)))
    for tid in ids["toppings"]:
        w, h = food.topping_size(tid)
        for lvl in levels_of(ids, tid):
            out.append((f"icecream/topping_{tid}_{lvl}", w, h, full(food.game_topping, tid, lvl)))
            out.append((f"icecream/toppingbox_{tid}_{lvl}", food.TOPPINGBOX_W, food.TOPPINGBOX_H,
                        full(food.topping_box, tid, lvl)))
    out.append(("icecream/toppingbox_lid", food.TOPPINGBOX_W, food.TOPPINGBOX_H,
                full(food.topping_box_lid)))
    sw, sh = food.SHAKE_W, food.SHAKE_H
    for lvl in levels_of(ids, "milkshake"):
        out += [
            (f"icecream/milkshake_{lvl}", sw, sh, full(food.shake_whole, lvl)),
            (f"icecream/milkshake_{lvl}_back", sw, sh, full(food.shake_back, lvl)),
            (f"icecream/milkshake_{lvl}_front", sw, sh, full(food.shake_front, lvl)),
            (f"icecream/milkshake_{lvl}_complete", sw, sh, full(food.shake_fill, lvl, 1.0)),
            (f"icecream/milkshake_{lvl}_almost", sw, sh, full(food.shake_fill, lvl, 0.8)),
            (f"icecream/milkshake_{lvl}_half", sw, sh, full(food.shake_fill, lvl, 0.4)),
            (f"icecream/milkshake_{lvl}_flow", 40, 120, full(food.shake_flow, lvl)),
        ]
    for lvl in kitchen_levels(ids, "milkshake_maker"):
        out += [(f"icecream/milkshake_maker_{lvl}_back", 220, 320, full(food.maker_back, lvl)),
                (f"icecream/milkshake_maker_{lvl}_front", 220, 320, full(food.maker_front, lvl))]
    for lvl in levels_of(ids, "cupcake"):
        out.append((f"icecream/cupcake_{lvl}", food.CUPCAKE_W, food.CUPCAKE_H,
                    full(food.cupcake, lvl)))
    out.append(("icecream/cupcake_slot", 130, 60, full(food.cupcake_slot)))
    for lvl in kitchen_levels(ids, "oven"):
        for part, fn in (("body", food.oven_body), ("dooropen", food.oven_door_open),
                         ("doorclose", food.oven_door_closed)):
            out.append((f"icecream/oven_{lvl}_{part}", food.OVEN_W, food.OVEN_H, full(fn, lvl)))
    out.append(("icecream/oven_baking", food.OVEN_W, food.OVEN_H, full(food.oven_baking)))
    return out


# The sprite ids each customer part can take (the shop's girl and boy looks).
CHARACTER_PARTS = {
    "head": "abc", "mouth": "efh", "eyes": "abfgi", "eyebrows": "abcdeghi", "nose": "abcdef",
    "hair": "abcdefghijklmnop", "cloth": "abcdeg",
}
FACE_PARTS = {"head": people.head, "mouth": people.mouth, "eyes": people.eyes,
              "eyebrows": people.eyebrows, "nose": people.nose}


def character_sprites(folder="characters"):
    hw, hh = people.HEAD_W, people.HEAD_H
    out = []
    for part, draw in FACE_PARTS.items():
        for sid in CHARACTER_PARTS[part]:
            out.append((f"{folder}/{part}_{sid}", hw, hh, full(draw, sid)))
    for sid in CHARACTER_PARTS["hair"]:
        out.append((f"{folder}/hair_{sid}_front", hw, hh, full(people.hair_front, sid)))
        if sid in people.BACK_HAIR_IDS:
            out.append((f"{folder}/hair_{sid}_back", hw, hh, full(people.hair_back, sid)))
    for sid in CHARACTER_PARTS["cloth"]:
        out.append((f"{folder}/cloth_{sid}", people.BODY_W, people.BODY_H, full(people.cloth, sid)))
        out.append((f"{folder}/cloth_{sid}_hand", people.SLEEVE_W, people.SLEEVE_H,
                    full(people.cloth_sleeve, sid)))
    for mood in ("close", "happy", "worry", "angry"):
        out.append((f"{folder}/eyes_{mood}", hw, hh, full(people.eyes_mood, mood)))
    for mood in ("worry", "angry", "talk_1", "talk_2", "talk_3"):
        out.append((f"{folder}/mouth_{mood}", hw, hh, full(people.mouth_mood, mood)))
    out.append((f"{folder}/hand", people.HAND_W, people.HAND_H, full(people.hand)))
    return out


def game_sprites(ids):
    return food_sprites(ids) + character_sprites()
