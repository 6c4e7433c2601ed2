"""The game's sprite list: every path the game's code builds, for every id and level the
configuration can reach. Ids and level counts are read from the game configuration under
assets/config/ when it is there; DEFAULT_IDS stands in until then."""

import glob
import json
import os
import sys

import food
import people
import ui
import pieces
from pieces import draw_coin, draw_sparkle, draw_star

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
    out.append((f"{folder}/counter_front", people.STAND_W, people.COUNTER_FRONT_H, full(people.counter_front)))
    return out


def _menu_icon(ids, item, lvl):
    """The upgrade screens' icon of an item at a step ("menu/{id}_{lvl}")."""
    def draw(svg):
        if item == "milkshake_maker":
            def maker(s):
                food.maker_back(s, lvl)
                ui.inset(s, food.SHAKE_W, food.SHAKE_H, 50, 130, 1.0, lambda g: food.shake_whole(g, lvl))
                food.maker_front(s, lvl)
            ui.fit(svg, 220, 320, maker, 0.04)
        elif item == "oven":
            def oven(s):
                food.oven_body(s, lvl)
                food.oven_door_closed(s, lvl)
            ui.fit(svg, food.OVEN_W, food.OVEN_H, oven, 0.04)
        elif item == "cone":
            ui.fit(svg, food.CONE_W, food.CONE_H, lambda s: food.game_cone(s, lvl), 0.06)
        elif item == "milkshake":
            ui.fit(svg, food.SHAKE_W, food.SHAKE_H, lambda s: food.shake_whole(s, lvl), 0.04)
        elif item == "cupcake":
            ui.fit(svg, food.CUPCAKE_W, food.CUPCAKE_H, lambda s: food.cupcake(s, lvl), 0.06)
        elif item in ids["toppings"] or item.split("_")[0] in [t.split("_")[0] for t in ids["toppings"]]:
            ui.fit(svg, food.TOPPINGBOX_W, food.TOPPINGBOX_H, lambda s: food.topping_box(s, item, lvl), 0.04)
        else:
            flavours = [f for f in ids["flavours"] if f == item or f.startswith(item + "_")] or [item]
            ui.fit(svg, *food.stack_size(3), lambda s: _scoop_trio(s, flavours, lvl), 0.03)
    return draw


def _scoop_trio(svg, flavours, lvl):
    """The picture of all the flavours of one upgrade: a cone with up to three of them."""
    picks = (flavours * 3)[:3]
    food.ice_cream_stack(svg, picks, lvl)


def menu_sprites(ids):
    out = []
    for item in ids["kitchenware_steps"]:
        for lvl in kitchen_levels(ids, item):
            out.append((f"menu/{item}_{lvl}", 300, 300, _menu_icon(ids, item, lvl)))
    for item in ids["ingredient_steps"]:
        for lvl in levels_of(ids, item):
            out.append((f"menu/{item}_{lvl}", 200, 200, _menu_icon(ids, item, lvl)))
    return out


ICONS = ["play", "pause", "home", "restart", "next", "settings", "close", "store", "music",
         "music_off", "sound", "sound_off", "video", "more_games", "arrow_left", "arrow_right",
         "back", "arrow_next", "plus", "lock", "check"]


def ui_sprites():
    out = []
    for name, colour in ui.BUTTON_COLOURS.items():
        out.append((f"ui/button_{name}", 420, 140, full(pieces_button, colour)))
        out.append((f"ui/button_round_{name}", 140, 140, full(ui.round_button, colour)))
        out.append((f"ui/button_square_{name}", 140, 140, full(ui.square_button, colour)))
    for name in ICONS:
        out.append((f"ui/icon_{name}", 100, 100, full(ui.icon, name)))
    out += [
        ("ui/toggle_on", 180, 84, full(ui.toggle, True)),
        ("ui/toggle_off", 180, 84, full(ui.toggle, False)),
        ("ui/toggle_track", 180, 84, full(ui.toggle_track)),
        ("ui/toggle_knob", 72, 72, full(ui.toggle_knob)),
        ("ui/icon_customers", 100, 100, full(ui.face, "#ffc93c", "happy")),
        ("ui/icon_likes", 100, 100, lambda s: food.draw_heart(s, 6, 10, 88, 82, "#ff6f9c")),
        ("ui/icon_coins", 100, 100, full(ui.coin_stack)),
        ("ui/icon_timer", 100, 100, full(ui.stopwatch)),
        ("ui/icon_clock", 200, 200, full(ui.wall_clock)),
        ("ui/icon_privacy", 100, 100, full(ui.privacy_icon)),
        ("ui/icon_advert", 120, 120, full(ui.television)),
        ("ui/advert_card", 300, 180, full(ui.advert_card)),
        ("ui/break_moon", 400, 400, full(ui.sleepy_moon)),
        ("ui/icon_relaxed", 100, 100, full(ui.snail)),
        ("ui/icon_voice", 100, 100, full(ui.voice_icon)),
        ("ui/icon_left_hand", 100, 100, full(ui.hand_icon)),
        ("ui/icon_no_trash_on", 100, 100, full(ui.rule_icon, "trash", True)),
        ("ui/icon_no_trash_off", 100, 100, full(ui.rule_icon, "trash", False)),
        ("ui/icon_no_angry_on", 100, 100, full(ui.rule_icon, "angry", True)),
        ("ui/icon_no_angry_off", 100, 100, full(ui.rule_icon, "angry", False)),
        ("ui/icon_angry", 100, 100, full(ui.face, "#ff8f6b", "angry")),
        ("ui/coin", 80, 80, lambda s: draw_coin(s, 0, 0, 80, 80)),
        ("ui/star", 120, 120, lambda s: draw_star(s, 0, 0, 120, 120)),
        ("ui/sparkle", 40, 40, lambda s: draw_sparkle(s, 0, 0, 40, 40)),
        ("ui/heart", 80, 76, lambda s: food.draw_heart(s, 4, 4, 72, 68, "#ff6f9c")),
        ("ui/candy_jar", 200, 240, full(ui.candy_jar)),
        ("ui/trash", 180, 220, full(ui.trash_can)),
        ("ui/gauge_back", 220, 44, full(ui.gauge_back)),
        ("ui/gauge_fill", 220, 44, full(ui.gauge_fill)),
        ("ui/ring_back", 120, 120, full(ui.ring, "#ffffff80")),
        ("ui/ring_fill", 120, 120, full(ui.ring, "#5fd68a")),
        ("ui/bar_back", 420, 56, full(ui.bar_back)),
        ("ui/bar_fill", 420, 56, full(ui.bar_fill)),
        ("ui/dot_on", 36, 36, full(ui.dot, True)),
        ("ui/dot_off", 36, 36, full(ui.dot, False)),
        ("ui/notif", 900, 200, full(ui.notif_box)),
        ("ui/banner", 900, 300, full(ui.banner)),
        ("ui/tab", 280, 110, full(ui.tab, False)),
        ("ui/tab_selected", 280, 110, full(ui.tab, True)),
        ("ui/level_item", 150, 150, full(ui.level_item)),
        ("ui/frame_selected", 240, 240, full(ui.frame_selected)),
        ("ui/panel", 800, 500, lambda s: pieces.draw_panel(s, 0, 0, 800, 500)),
        ("ui/panel_tall", 640, 860, lambda s: pieces.draw_panel(s, 0, 0, 640, 860)),
        ("ui/panel_wide", 1500, 860, lambda s: pieces.draw_panel(s, 0, 0, 1500, 860)),
        ("ui/dim", 16, 16, full(ui.plain, "#2a2030")),
        ("ui/white", 16, 16, full(ui.plain, "#ffffff")),
        ("ui/clear", 900, 520, full(ui.clear_picture)),
        ("ui/red_panda", 320, 320, full(ui.red_panda)),
        ("ui/title", 1100, 500, full(ui.title_plaque)),
        ("ui/logo", 400, 400, full(ui.logo)),
        ("promo/app_donut", 200, 200, full(ui.app_icon, "donut")),
        ("promo/app_pizza", 200, 200, full(ui.app_icon, "pizza")),
    ]
    for i in range(1, 4):
        out.append((f"ui/bubble_{i}", 280, 200 * i + 50, full(ui.bubble, i)))
    for i, colour in enumerate(ui.CANDY_COLOURS, start=1):
        out.append((f"ui/candy_{i}", 90, 60, full(ui.candy, colour)))
    out.append(("ui/candy", 90, 60, full(ui.candy, ui.CANDY_COLOURS[0])))
    for i in range(1, 16):
        out.append((f"loading/frame_{i}", 200, 200, full(ui.loading_frame, i, 15)))
    out += [("bg/game", 1920, 1080, full(ui.game_background)),
            ("bg/menu", 1920, 1080, full(ui.menu_background)),
            ("bg/intro", 1920, 1080, full(ui.intro_background))]
    return out


def pieces_button(svg, colour):
    import pieces
    pieces.draw_button(svg, 0, 0, svg.width, svg.height, colour)


def game_sprites(ids):
    return food_sprites(ids) + character_sprites() + menu_sprites(ids) + ui_sprites()
