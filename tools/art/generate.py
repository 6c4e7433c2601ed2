#!/usr/bin/env python3
"""Writes the game's SVG sprites into assets/sprites/.

Run from anywhere: `python3 tools/art/generate.py [--only PREFIX]`. Every sprite is one entry of
the list built by `sprites()`: its path under assets/sprites/ (without extension), its size in
pixels (100 px per world unit) and the function that draws it.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import catalog  # noqa: E402
import ending  # noqa: E402
import menu  # noqa: E402
import pieces  # noqa: E402
import tutor  # noqa: E402
from svgkit import Svg  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))
SPRITES = os.path.join(REPO, "assets", "sprites")


def box(fn, *args, **kwargs):
    """A drawing that fills the whole picture: fn(svg, 0, 0, w, h, ...)."""
    return lambda svg: fn(svg, 0, 0, svg.width, svg.height, *args, **kwargs)


def showcase():
    out = [("showcase/cone", 120, 170, box(pieces.draw_cone))]
    for i, (name, look) in enumerate(pieces.FLAVOURS.items()):
        out.append((f"showcase/scoop_{name}", 150, 120,
                    box(pieces.draw_scoop, look["colour"], look["bits"], seed=i + 1)))
    out += [
        ("showcase/topping_cherry", 60, 70, box(pieces.draw_cherry)),
        ("showcase/topping_sprinkles", 130, 60, box(pieces.draw_sprinkles)),
        ("showcase/button", 420, 140, box(pieces.draw_button)),
        ("showcase/panel", 800, 500, box(pieces.draw_panel)),
        ("showcase/sparkle", 40, 40, box(pieces.draw_sparkle)),
        ("showcase/star", 120, 120, box(pieces.draw_star)),
        ("showcase/coin", 80, 80, box(pieces.draw_coin)),
        ("showcase/background", 1920, 1080,
         lambda svg: pieces.draw_background(svg, svg.width, svg.height)),
    ]
    return out


def sprites():
    return (showcase() + catalog.game_sprites(catalog.load_ids(os.path.join(REPO, "assets", "config")))
            + menu.menu_screen_sprites() + ending.ending_sprites() + tutor.tutor_sprites())


def write(path, width, height, draw):
    svg = Svg(width, height)
    draw(svg)
    target = os.path.join(SPRITES, path + ".svg")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as f:
        f.write(svg.text())
    return target


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", default="", help="write only the sprites whose path starts so")
    parser.add_argument("--list", action="store_true", help="print the paths, write nothing")
    args = parser.parse_args()
    count = 0
    for path, width, height, draw in sprites():
        if not path.startswith(args.only):
            continue
        if args.list:
            print(path)
        else:
            write(path, width, height, draw)
        count += 1
    if not args.list:
        print(f"wrote {count} sprites under {os.path.relpath(SPRITES, REPO)}/")


if __name__ == "__main__":
    main()
