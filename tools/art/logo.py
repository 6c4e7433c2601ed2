#!/usr/bin/env python3
"""Writes the pictures of the opening logo scene into assets/sprites/intro/.

  python3 tools/art/logo.py

The logo is a round badge ringed with sprinkles holding a smiling two-scoop cone with a cherry,
over a soft burst of light (`rays`, drawn behind it). The game's name in two words, "ICE CREAM" and "STAND", in chunky rounded capitals: each letter a
thick round-capped stroke in its own bright colour, ringed in white and then in a soft dark
outline, with a little shine and a drop shadow; the letters bob and tilt a little, as if they were
dancing. The reader draws no text, so every letter is drawn as strokes. 100 px per world unit;
the pivot is the picture's centre.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from food import CONE_H, CONE_W, game_cone  # noqa: E402
from pieces import draw_cherry, draw_scoop, glossy_fill  # noqa: E402
from svgkit import Svg, fmt, light, soft_style  # noqa: E402
from ui import inset  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(REPO, "assets", "sprites", "intro")

INK = "#5b3a4a"
WHITE = "#ffffff"
PALETTE = ["#ff6fa8", "#ffa23a", "#ffd23f", "#4fd1a5", "#5ec8ff", "#b58cff"]

# Letters on a cell 100 high (y down): advance width and the centre line of the stroke.
LETTERS = {
    "A": (72, "M0,100 L36,0 L72,100 M15,64 H57"),
    "C": (76, "M74,20 A38,50 0 1 0 74,80"),
    "D": (70, "M0,0 V100 H22 Q70,100 70,50 Q70,0 22,0 Z"),
    "E": (60, "M60,0 H0 V100 H60 M0,50 H48"),
    "I": (0, "M0,0 V100"),
    "M": (84, "M0,100 V0 L42,62 L84,0 V100"),
    "N": (70, "M0,100 V0 L70,100 V0"),
    "R": (66, "M0,100 V0 H32 A25,25 0 0 1 32,50 H0 M30,50 L66,100"),
    "S": (66, "M64,14 Q54,0 33,0 Q2,0 2,27 Q2,48 33,50 Q66,52 66,75 Q66,100 33,100 Q10,100 0,86"),
    "T": (72, "M0,0 H72 M36,0 V100"),
}

STROKE = 32      # the letter's own stroke
RING = 12        # white ring around it, each side
OUTLINE = 9      # dark outline around the ring, each side
GAP = 10         # between the outlines of two letters
SPACE = 60       # a blank between words
BOB = 7          # how far letters move up and down
TILT = 5         # degrees letters lean


def letter_layers(svg, path, colour, dx, dy, angle, cx):
    """One letter: shadow, dark outline, white ring, colour, shine."""
    full = STROKE + 2 * (RING + OUTLINE)
    transform = f"translate({fmt(dx)},{fmt(dy)}) rotate({fmt(angle)} {fmt(cx)} 50)"
    round_ends = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    with svg.group(transform=transform):
        with svg.group(transform="translate(0,9)", opacity=0.22):
            svg.path(path, stroke="#6b3a5a", stroke_width=full, **round_ends)
        svg.path(path, stroke=INK, stroke_width=full, **round_ends)
        svg.path(path, stroke=WHITE, stroke_width=STROKE + 2 * RING, **round_ends)
        svg.path(path, stroke=colour, stroke_width=STROKE, **round_ends)
        with svg.group(transform="translate(-3,-4)"):
            svg.path(path, stroke=light(colour, 0.2), stroke_width=STROKE * 0.3, stroke_opacity=0.8, **round_ends)


def word_mark(text, first_colour):
    """The SVG of one word mark: its letters side by side in the palette, starting at a colour."""
    reach = STROKE / 2 + RING + OUTLINE  # how far the drawing reaches beyond a stroke's centre line
    margin = reach + BOB + 12
    placed, x = [], 0.0
    for ch in text:
        if ch == " ":
            x += SPACE
            continue
        width, _ = LETTERS[ch]
        placed.append((ch, x))
        x += width + 2 * reach + GAP
    x -= 2 * reach + GAP
    scale = 0.9
    svg = Svg(math.ceil((x + 2 * margin) * scale), math.ceil((100 + 2 * margin + 9) * scale))
    with svg.group(transform=f"scale({fmt(scale)}) translate({fmt(margin)},{fmt(margin)})"):
        for i, (ch, left) in enumerate(placed):
            width, path = LETTERS[ch]
            colour = PALETTE[(first_colour + i) % len(PALETTE)]
            wave = math.sin(i * 1.9)
            letter_layers(svg, path, colour, left, -BOB * wave, TILT * math.cos(i * 2.3), width / 2)
    return svg


def logo(svg):
    """A badge with a ring of sprinkles and a happy ice cream standing inside it."""
    w, h = svg.width, svg.height
    cx, cy, r = w / 2, h / 2, w * 0.47
    svg.circle(cx, cy + 8, r, fill="#6b3a5a", fill_opacity=0.18)
    svg.circle(cx, cy, r, fill=WHITE, **soft_style("#ff8fb8", 9))
    svg.circle(cx, cy, r * 0.84, fill=glossy_fill(svg, "#fff1c9", 40, 30), **soft_style("#ffd0a0", 5))
    for i in range(22):
        a = math.radians(i * 360 / 22 + 6)
        px, py = cx + r * 0.92 * math.cos(a), cy + r * 0.92 * math.sin(a)
        svg.rect(px - 9, py - 3.5, 18, 7, rx=3.5, fill=PALETTE[i % len(PALETTE)],
                 transform=f"rotate({fmt(math.degrees(a) + 90 + (i % 3 - 1) * 25)} {fmt(px)} {fmt(py)})")
    # The ice cream stands a little proud of the badge: the cherry rises over the ring.
    inset(svg, CONE_W, CONE_H, cx - CONE_W / 2, h * 0.46, 1.0, lambda s: game_cone(s, 1))
    draw_scoop(svg, cx - 76, h * 0.26, 152, 114, "#ff9dbb", "seeds", seed=2)
    draw_scoop(svg, cx - 64, h * 0.11, 128, 100, "#8ee6c0", seed=4)
    draw_cherry(svg, cx - 26, h * 0.0, 52, 62)
    # The top scoop's face.
    ey = h * 0.24
    for dx in (-17, 17):
        svg.circle(cx + dx, ey, 6.5, fill=INK)
        svg.circle(cx + dx + 2, ey - 2.5, 2.2, fill=WHITE)
    for dx in (-30, 30):
        svg.ellipse(cx + dx, ey + 12, 8, 5, fill="#ff7fa6", fill_opacity=0.45)
    svg.path(f"M{fmt(cx - 11)},{fmt(ey + 11)} Q{fmt(cx)},{fmt(ey + 22)} {fmt(cx + 11)},{fmt(ey + 11)}",
             fill="none", stroke=INK, stroke_width=4.5, stroke_linecap="round")


def rays(svg):
    """Soft white rays fanning out from the centre, fading towards the edge."""
    w, h = svg.width, svg.height
    cx, cy, r = w / 2, h / 2, w / 2
    fill = svg.radial_user([(0, WHITE, 0.85), (55, WHITE, 0.35), (100, WHITE, 0.0)], cx, cy, r)
    for i in range(16):
        a0, a1 = math.radians(i * 22.5 - 5), math.radians(i * 22.5 + 5)
        svg.polygon([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                     (cx + r * math.cos(a1), cy + r * math.sin(a1))], fill=fill)
    svg.circle(cx, cy, r * 0.45, fill=svg.radial_user([(0, WHITE, 0.7), (100, WHITE, 0.0)], cx, cy, r * 0.45))


PICTURES = {
    "intro/logo": (400, 400, logo),
    "intro/rays": (900, 900, rays),
}

WORD_MARKS = {
    "intro/word_ice_cream": ("ICE CREAM", 0),
    "intro/word_stand": ("STAND", 3),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    drawings = [(path, Svg(w, h), draw) for path, (w, h, draw) in PICTURES.items()]
    drawings += [(path, word_mark(text, colour), None) for path, (text, colour) in WORD_MARKS.items()]
    for path, svg, draw in drawings:
        if draw:
            draw(svg)
        target = os.path.join(REPO, "assets", "sprites", path + ".svg")
        with open(target, "w", encoding="utf-8") as f:
            f.write(svg.text())
        print(f"  {os.path.relpath(target, REPO)}  {svg.width} x {svg.height}")


if __name__ == "__main__":
    main()
