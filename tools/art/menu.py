"""The menu screen's own pictures: the big play button that the title hands over to, the icons of
the pop-up's three tabs (levels, kitchenware, treats) and the language button of the settings.
Like the rest of the interface they hold no words."""

from pieces import FLAVOURS, WHITE, draw_cone, draw_scoop, glossy_fill, highlight
from svgkit import rounded_polygon_path, shade, soft_style, star_points
from ui import fit, round_button

GREEN = "#5fd68a"
BLUE = "#5eb8ff"
ORANGE = "#ff9a4d"
PINK = "#ff77ac"
GOLD = "#ffc93c"


def play_button(svg):
    """A round green button with a fat white triangle pointing right."""
    round_button(svg, GREEN)
    w, h = svg.width, svg.height
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.24
    pts = [(cx - r * 0.75, cy - r), (cx + r * 1.05, cy), (cx - r * 0.75, cy + r)]
    svg.path(rounded_polygon_path([(x, y + r * 0.08) for x, y in pts], r * 0.22), fill=shade(GREEN, -0.3))
    svg.path(rounded_polygon_path(pts, r * 0.22), fill=WHITE)


def tab_levels(svg):
    """Four level tiles, the last one locked-grey, with a gold star on the first."""
    w, h = svg.width, svg.height
    size, gap = w * 0.38, w * 0.08
    for i, colour in enumerate([BLUE, BLUE, BLUE, "#b9bfcc"]):
        x = (w - 2 * size - gap) / 2 + (i % 2) * (size + gap)
        y = (h - 2 * size - gap) / 2 + (i // 2) * (size + gap)
        svg.rect(x, y, size, size, rx=size * 0.25, fill=glossy_fill(svg, colour), **soft_style(colour, 3))
    cx, cy, r = (w - 2 * size - gap) / 2 + size / 2, (h - 2 * size - gap) / 2 + size / 2, size * 0.32
    svg.path(rounded_polygon_path(star_points(cx, cy, r, r * 0.5, 5, -90), r * 0.12), fill=GOLD)


def tab_kitchen(svg):
    """A little oven: a box with a round window and two knobs."""
    w, h = svg.width, svg.height
    svg.rect(w * 0.1, h * 0.14, w * 0.8, h * 0.74, rx=w * 0.12, fill=glossy_fill(svg, ORANGE),
             **soft_style(ORANGE, 3))
    svg.rect(w * 0.22, h * 0.36, w * 0.56, h * 0.42, rx=w * 0.1, fill=shade(ORANGE, -0.35))
    svg.rect(w * 0.28, h * 0.42, w * 0.44, h * 0.3, rx=w * 0.08, fill="#ffd9a0")
    for x in (0.3, 0.5, 0.7):
        svg.circle(w * x, h * 0.25, w * 0.055, fill=WHITE, **soft_style("#e8e8f0", 2))
    highlight(svg, w * 0.3, h * 0.2, w * 0.1, h * 0.04)


def tab_ingredients(svg):
    """A cone with a strawberry scoop."""
    look = FLAVOURS["strawberry"] if "strawberry" in FLAVOURS else next(iter(FLAVOURS.values()))

    def cone(s):
        draw_cone(s, 45, 110, 120, 170)
        draw_scoop(s, 30, 20, 150, 120, look["colour"], look["bits"], seed=3)

    fit(svg, 210, 290, cone, margin=0.04)


def icon_language(svg):
    """Two speech bubbles, one in front of the other: talking in another language."""
    w, h = svg.width, svg.height

    def bubble(x, y, bw, bh, colour, tail_left):
        svg.rect(x, y, bw, bh, rx=bh * 0.35, fill=glossy_fill(svg, colour), **soft_style(colour, 3))
        tx = x + bw * (0.25 if tail_left else 0.75)
        svg.path(rounded_polygon_path([(tx - bw * 0.1, y + bh - 2), (tx + bw * 0.1, y + bh - 2),
                                       (tx - bw * 0.12 if tail_left else tx + bw * 0.12, y + bh + bh * 0.3)],
                                      2), fill=colour)
        for i in range(3):
            svg.circle(x + bw * (0.3 + 0.2 * i), y + bh / 2, bh * 0.08, fill=WHITE)

    bubble(w * 0.06, h * 0.1, w * 0.6, h * 0.38, PINK, True)
    bubble(w * 0.34, h * 0.46, w * 0.6, h * 0.34, GOLD, False)


def menu_screen_sprites():
    return [
        ("menu/btn_play", 360, 360, play_button),
        ("menu/tab_levels", 110, 110, tab_levels),
        ("menu/tab_kitchen", 110, 110, tab_kitchen),
        ("menu/tab_ingredients", 110, 110, tab_ingredients),
        ("menu/icon_language", 130, 130, icon_language),
    ]
