"""Interface pictures: buttons, icons, panels, gauges, counters, the candy jar, the trash can, the
order bubble, the busy-overlay frames and the scene backgrounds. Nothing here
holds words: labels are drawn by the game's text renderer over these shapes."""

import math

from pieces import (CANDY_PINK, CREAM, GOLD, WHITE, draw_button, draw_coin, draw_panel, draw_sparkle,
                    draw_star, draw_background, _cloud, glossy_fill, highlight, soft_fill)
from food import draw_heart, draw_padlock
from svgkit import (fmt, light, mix, outline, pill_path, rounded_polygon_path, shade, soft_style,
                    star_points)

BUTTON_COLOURS = {"pink": CANDY_PINK, "green": "#5fd68a", "blue": "#5eb8ff", "yellow": "#ffc93c",
                  "orange": "#ff9a4d", "purple": "#b58cff", "grey": "#b9bfcc"}
INK = "#4a3848"


def inset(svg, w, h, x, y, scale, draw):
    """Draws `draw` as if on its own w x h canvas, scaled and placed at (x, y)."""
    saved = svg.width, svg.height
    svg.width, svg.height = w, h
    with svg.group(transform=f"translate({fmt(x)},{fmt(y)}) scale({fmt(scale)})"):
        draw(svg)
    svg.width, svg.height = saved


def fit(svg, w, h, draw, margin=0.0):
    """Draws a w x h picture centred and scaled to fit the canvas, leaving a margin (fraction)."""
    scale = min(svg.width / w, svg.height / h) * (1 - margin * 2)
    inset(svg, w, h, (svg.width - w * scale) / 2, (svg.height - h * scale) / 2, scale, draw)


# Buttons ---------------------------------------------------------------------------------------

def round_button(svg, colour):
    w, h = svg.width, svg.height
    # The lip below reaches 1.04 r under the centre; with its stroke it ends 1 px inside the canvas.
    r = (min(w, h) / 2 - 3) / 1.04
    cx, cy = w / 2, h / 2
    svg.circle(cx, cy + r * 0.07, r * 0.97, fill=shade(colour, -0.14), **soft_style(colour, 4))
    svg.circle(cx, cy - r * 0.02, r * 0.95, fill=soft_fill(svg, colour, 0.1, -0.02), **soft_style(colour, 4))
    svg.ellipse(cx, cy - r * 0.45, r * 0.6, r * 0.32, fill=svg.linear([(0, WHITE, 0.55), (100, WHITE, 0.1)]))


def square_button(svg, colour):
    w, h = svg.width, svg.height
    r = min(w, h) * 0.24
    svg.rect(4, 10, w - 8, h - 14, rx=r, fill=shade(colour, -0.14), **soft_style(colour, 4))
    svg.rect(4, 4, w - 8, h - 14, rx=r, fill=soft_fill(svg, colour, 0.1, -0.02), **soft_style(colour, 4))
    svg.rect(w * 0.16, h * 0.1, w * 0.68, h * 0.24, rx=h * 0.12,
             fill=svg.linear([(0, WHITE, 0.5), (100, WHITE, 0.1)]))


def toggle(svg, on):
    w, h = svg.width, svg.height
    track = "#5fd68a" if on else "#c9cdd8"
    svg.path(pill_path(4, 4, w - 8, h - 8), fill=soft_fill(svg, track, -0.04, 0.04), **soft_style(track, 4))
    r = (h - 8) / 2 - 6
    kx = w - 4 - 6 - r if on else 4 + 6 + r
    svg.circle(kx, h / 2, r, fill=glossy_fill(svg, WHITE), **soft_style("#e8e8f0", 3))


def toggle_track(svg):
    w, h = svg.width, svg.height
    track = "#c9cdd8"
    svg.path(pill_path(4, 4, w - 8, h - 8), fill=soft_fill(svg, track, -0.04, 0.04), **soft_style(track, 4))


def toggle_knob(svg):
    w, h = svg.width, svg.height
    svg.circle(w / 2, h / 2, min(w, h) / 2 - 4, fill=glossy_fill(svg, WHITE), **soft_style("#e8e8f0", 3))


# Icons (white shapes with a soft outline, to sit on a button or stand alone) --------------------

GLYPH = WHITE
GLYPH_LINE = "#00000030"


def _glyph(width=6):
    return dict(fill=GLYPH, stroke=INK, stroke_width=width, stroke_linejoin="round",
                stroke_linecap="round", stroke_opacity=0.35)


def icon(svg, name):
    w, h = svg.width, svg.height
    s = min(w, h)
    cx, cy = w / 2, h / 2
    g = _glyph(s * 0.05)
    if name == "play":
        svg.path(rounded_polygon_path([(cx - s * 0.22, cy - s * 0.3), (cx + s * 0.32, cy),
                                       (cx - s * 0.22, cy + s * 0.3)], s * 0.07), **g)
    elif name == "pause":
        for dx in (-0.15, 0.15):
            svg.rect(cx + dx * s - s * 0.08, cy - s * 0.28, s * 0.16, s * 0.56, rx=s * 0.06, **g)
    elif name == "home":
        svg.path(rounded_polygon_path([(cx, cy - s * 0.34), (cx + s * 0.36, cy - s * 0.02),
                                       (cx + s * 0.26, cy - s * 0.02), (cx + s * 0.26, cy + s * 0.32),
                                       (cx - s * 0.26, cy + s * 0.32), (cx - s * 0.26, cy - s * 0.02),
                                       (cx - s * 0.36, cy - s * 0.02)], s * 0.04), **g)
        svg.rect(cx - s * 0.07, cy + s * 0.1, s * 0.14, s * 0.22, rx=s * 0.05, fill=INK, fill_opacity=0.35)
    elif name in ("restart", "next"):
        if name == "restart":
            r = s * 0.26
            svg.path(f"M{fmt(cx + r)},{fmt(cy)} A{fmt(r)},{fmt(r)} 0 1 1 {fmt(cx + r * 0.2)},{fmt(cy - r * 0.98)}",
                     fill="none", stroke=INK, stroke_opacity=0.35, stroke_width=s * 0.16, stroke_linecap="round")
            svg.path(f"M{fmt(cx + r)},{fmt(cy)} A{fmt(r)},{fmt(r)} 0 1 1 {fmt(cx + r * 0.2)},{fmt(cy - r * 0.98)}",
                     fill="none", stroke=GLYPH, stroke_width=s * 0.1, stroke_linecap="round")
            svg.path(rounded_polygon_path([(cx + r * 0.05, cy - r * 1.45), (cx + r * 0.75, cy - r * 0.95),
                                           (cx + r * 0.05, cy - r * 0.45)], s * 0.03), **g)
        else:
            for dx in (-0.14, 0.12):
                svg.path(rounded_polygon_path([(cx + dx * s - s * 0.14, cy - s * 0.26),
                                               (cx + dx * s + s * 0.16, cy),
                                               (cx + dx * s - s * 0.14, cy + s * 0.26)], s * 0.05), **g)
    elif name == "settings":
        pts = []
        for i in range(16):
            r = s * (0.36 if i % 2 == 0 else 0.27)
            a = math.radians(i * 22.5)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        svg.path(rounded_polygon_path(pts, s * 0.035), **g)
        svg.circle(cx, cy, s * 0.11, fill=INK, fill_opacity=0.35)
    elif name == "close":
        for a in (45, -45):
            svg.rect(cx - s * 0.34, cy - s * 0.08, s * 0.68, s * 0.16, rx=s * 0.08, **g,
                     transform=f"rotate({a} {fmt(cx)} {fmt(cy)})")
    elif name == "store":
        svg.path(f"M{fmt(cx - s * 0.36)},{fmt(cy - s * 0.28)} L{fmt(cx - s * 0.24)},{fmt(cy - s * 0.28)} "
                 f"L{fmt(cx - s * 0.14)},{fmt(cy + s * 0.14)} L{fmt(cx + s * 0.3)},{fmt(cy + s * 0.14)} "
                 f"L{fmt(cx + s * 0.36)},{fmt(cy - s * 0.16)} L{fmt(cx - s * 0.2)},{fmt(cy - s * 0.16)}",
                 fill=GLYPH, stroke=INK, stroke_opacity=0.35, stroke_width=s * 0.05, stroke_linejoin="round")
        for dx in (-0.08, 0.22):
            svg.circle(cx + dx * s, cy + s * 0.27, s * 0.07, **g)
    elif name in ("music", "music_off"):
        svg.path(f"M{fmt(cx - s * 0.1)},{fmt(cy + s * 0.22)} V{fmt(cy - s * 0.28)} L{fmt(cx + s * 0.26)},"
                 f"{fmt(cy - s * 0.36)} V{fmt(cy + s * 0.14)}", fill="none", stroke=GLYPH, stroke_width=s * 0.08,
                 stroke_linecap="round", stroke_linejoin="round")
        svg.ellipse(cx - s * 0.18, cy + s * 0.24, s * 0.12, s * 0.09, **g)
        svg.ellipse(cx + s * 0.18, cy + s * 0.16, s * 0.12, s * 0.09, **g)
        if name.endswith("_off"):
            _slash(svg, cx, cy, s)
    elif name in ("sound", "sound_off"):
        svg.path(rounded_polygon_path([(cx - s * 0.34, cy - s * 0.12), (cx - s * 0.16, cy - s * 0.12),
                                       (cx + s * 0.06, cy - s * 0.32), (cx + s * 0.06, cy + s * 0.32),
                                       (cx - s * 0.16, cy + s * 0.12), (cx - s * 0.34, cy + s * 0.12)], s * 0.04), **g)
        if name.endswith("_off"):
            _slash(svg, cx, cy, s)
        else:
            for r in (0.16, 0.28):
                svg.path(f"M{fmt(cx + s * 0.12)},{fmt(cy - s * r)} Q{fmt(cx + s * (0.12 + r))},{fmt(cy)} "
                         f"{fmt(cx + s * 0.12)},{fmt(cy + s * r)}", fill="none", stroke=GLYPH,
                         stroke_width=s * 0.06, stroke_linecap="round")
    elif name == "video":
        svg.rect(cx - s * 0.36, cy - s * 0.22, s * 0.5, s * 0.44, rx=s * 0.1, **g)
        svg.path(rounded_polygon_path([(cx + s * 0.16, cy - s * 0.06), (cx + s * 0.36, cy - s * 0.2),
                                       (cx + s * 0.36, cy + s * 0.2), (cx + s * 0.16, cy + s * 0.06)], s * 0.03), **g)
    elif name == "more_games":
        for dx in (-0.15, 0.15):
            for dy in (-0.15, 0.15):
                svg.rect(cx + dx * s - s * 0.12, cy + dy * s - s * 0.12, s * 0.24, s * 0.24, rx=s * 0.07, **g)
    elif name in ("arrow_left", "arrow_right", "back"):
        flip = -1 if name in ("arrow_left", "back") else 1
        svg.path(rounded_polygon_path([(cx - flip * s * 0.16, cy - s * 0.32), (cx + flip * s * 0.22, cy),
                                       (cx - flip * s * 0.16, cy + s * 0.32)], s * 0.08), **g)
    elif name == "arrow_next":
        svg.path(rounded_polygon_path([(cx - s * 0.36, cy - s * 0.1), (cx + s * 0.06, cy - s * 0.1),
                                       (cx + s * 0.06, cy - s * 0.26), (cx + s * 0.38, cy),
                                       (cx + s * 0.06, cy + s * 0.26), (cx + s * 0.06, cy + s * 0.1),
                                       (cx - s * 0.36, cy + s * 0.1)], s * 0.04),
                 fill=soft_fill(svg, "#5fd68a"), **soft_style("#5fd68a", s * 0.04))
    elif name == "plus":
        svg.rect(cx - s * 0.32, cy - s * 0.09, s * 0.64, s * 0.18, rx=s * 0.09, **g)
        svg.rect(cx - s * 0.09, cy - s * 0.32, s * 0.18, s * 0.64, rx=s * 0.09, **g)
    elif name == "lock":
        draw_padlock(svg, cx - s * 0.3, cy - s * 0.36, s * 0.6, s * 0.7)
    elif name == "check":
        green = "#5fd68a"
        svg.circle(cx, cy, s * 0.46, fill=glossy_fill(svg, green), **soft_style(green, s * 0.05))
        svg.path(f"M{fmt(cx - s * 0.22)},{fmt(cy + s * 0.02)} L{fmt(cx - s * 0.06)},{fmt(cy + s * 0.18)} "
                 f"L{fmt(cx + s * 0.24)},{fmt(cy - s * 0.16)}", fill="none", stroke=WHITE, stroke_width=s * 0.12,
                 stroke_linecap="round", stroke_linejoin="round")


def _slash(svg, cx, cy, s):
    svg.line(cx - s * 0.32, cy - s * 0.32, cx + s * 0.32, cy + s * 0.32, stroke="#ff5c7a", stroke_width=s * 0.11,
             stroke_linecap="round")


# Objective and rule icons ------------------------------------------------------------------------

def face(svg, colour, mood):
    w, h = svg.width, svg.height
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 4
    svg.circle(cx, cy, r, fill=glossy_fill(svg, colour), **soft_style(colour, r * 0.08))
    for dx in (-0.35, 0.35):
        ex, ey = cx + dx * r, cy - r * 0.12
        if mood == "angry":
            svg.line(ex - r * 0.18, ey - r * 0.28 + (-1 if dx < 0 else 1) * -r * 0.08, ex + r * 0.18,
                     ey - r * 0.28 - (-1 if dx < 0 else 1) * -r * 0.08, stroke=INK, stroke_width=r * 0.1,
                     stroke_linecap="round")
        svg.circle(ex, ey, r * 0.12, fill=INK)
    if mood == "angry":
        svg.path(f"M{fmt(cx - r * 0.35)},{fmt(cy + r * 0.48)} Q{fmt(cx)},{fmt(cy + r * 0.2)} "
                 f"{fmt(cx + r * 0.35)},{fmt(cy + r * 0.48)}", fill="none", stroke=INK, stroke_width=r * 0.1,
                 stroke_linecap="round")
    else:
        svg.path(f"M{fmt(cx - r * 0.4)},{fmt(cy + r * 0.22)} Q{fmt(cx)},{fmt(cy + r * 0.62)} "
                 f"{fmt(cx + r * 0.4)},{fmt(cy + r * 0.22)}", fill="none", stroke=INK, stroke_width=r * 0.1,
                 stroke_linecap="round")
        for dx in (-0.6, 0.6):
            svg.ellipse(cx + dx * r, cy + r * 0.2, r * 0.14, r * 0.09, fill="#ff8fa0", fill_opacity=0.6)


def rule_icon(svg, rule, active):
    """A level rule: no trashing, or no angry customer. Inactive is greyed."""
    w, h = svg.width, svg.height
    if rule == "trash":
        fit(svg, 180, 220, lambda s: trash_can(s, "#8fd3a8" if active else "#c9cdd8"), 0.08)
    else:
        fit(svg, 100, 100, lambda s: face(s, "#ff8f6b" if active else "#c9cdd8", "angry"), 0.08)
    red = "#ff5c7a" if active else "#9aa0ae"
    r = min(w, h) / 2 - 5
    svg.circle(w / 2, h / 2, r, fill="none", stroke=red, stroke_width=r * 0.14)
    svg.line(w / 2 - r * 0.7, h / 2 - r * 0.7, w / 2 + r * 0.7, h / 2 + r * 0.7, stroke=red,
             stroke_width=r * 0.14, stroke_linecap="round")


def stopwatch(svg, colour="#5eb8ff"):
    w, h = svg.width, svg.height
    cx, cy, r = w / 2, h * 0.56, min(w, h) * 0.4
    svg.rect(cx - r * 0.2, cy - r * 1.32, r * 0.4, r * 0.3, rx=r * 0.08, fill=colour, **soft_style(colour, 3))
    svg.circle(cx, cy, r, fill=WHITE, **soft_style(colour, r * 0.16))
    svg.line(cx, cy, cx, cy - r * 0.6, stroke=INK, stroke_width=r * 0.12, stroke_linecap="round")
    svg.line(cx, cy, cx + r * 0.42, cy + r * 0.1, stroke=INK, stroke_width=r * 0.12, stroke_linecap="round")
    svg.circle(cx, cy, r * 0.1, fill="#ff5c7a")


def coin_stack(svg):
    w, h = svg.width, svg.height
    for i, (dx, dy) in enumerate(((-0.14, 0.16), (0.14, 0.1), (0.0, -0.1))):
        s = min(w, h) * 0.62
        inset(svg, 80, 80, w / 2 + dx * w - s / 2, h / 2 + dy * h - s / 2, s / 80,
              lambda sv: draw_coin(sv, 0, 0, 80, 80))


# HUD pieces ------------------------------------------------------------------------------------

def gauge_back(svg):
    w, h = svg.width, svg.height
    svg.path(pill_path(2, 2, w - 4, h - 4), fill="#5a4a5e", fill_opacity=0.35, **soft_style("#ffffff", 4))


def gauge_fill(svg):
    """Filled part of a bar: white, so the renderer's colour shows through."""
    w, h = svg.width, svg.height
    svg.path(pill_path(6, 6, w - 12, h - 12), fill=svg.linear([(0, WHITE), (100, "#e6e6e6")]))
    svg.path(pill_path(14, 9, w - 28, (h - 12) * 0.32), fill=WHITE, fill_opacity=0.6)


def ring(svg, colour):
    w, h = svg.width, svg.height
    r = min(w, h) / 2 - 10
    svg.circle(w / 2, h / 2, r, fill="none", stroke=colour, stroke_width=16)


def bar_back(svg):
    w, h = svg.width, svg.height
    svg.path(pill_path(2, 2, w - 4, h - 4), fill="#f3e6d6", **soft_style("#e8cdb0", 4))


def bar_fill(svg, colour="#5fd68a"):
    w, h = svg.width, svg.height
    svg.path(pill_path(6, 6, w - 12, h - 12), fill=soft_fill(svg, colour, 0.12, -0.04))
    svg.path(pill_path(14, 9, w - 28, (h - 12) * 0.3), fill=WHITE, fill_opacity=0.5)


def dot(svg, on):
    w, h = svg.width, svg.height
    c = GOLD if on else "#d9d3e0"
    svg.circle(w / 2, h / 2, min(w, h) / 2 - 3, fill=glossy_fill(svg, c), **soft_style(c, 3))


def bubble(svg, items):
    """The order bubble for 1 to 3 items (2 units each, and 0.2 of margin), its tail pointing down
    to the customer."""
    w, h = svg.width, svg.height
    tail = 30
    body_h = h - tail
    d = (f"M{fmt(28)},{fmt(6)} H{fmt(w - 28)} Q{fmt(w - 6)},6 {fmt(w - 6)},28 V{fmt(body_h - 28)} "
         f"Q{fmt(w - 6)},{fmt(body_h - 6)} {fmt(w - 28)},{fmt(body_h - 6)} H{fmt(w * 0.42)} "
         f"L{fmt(w * 0.2)},{fmt(h - 4)} L{fmt(w * 0.26)},{fmt(body_h - 6)} H28 "
         f"Q6,{fmt(body_h - 6)} 6,{fmt(body_h - 28)} V28 Q6,6 28,6 Z")
    svg.path(d, fill=WHITE, **soft_style("#c9d6e8", 6))
    svg.rect(22, 16, w * 0.4, 12, rx=6, fill="#eef4ff")


def notif_box(svg):
    w, h = svg.width, svg.height
    c = "#fff8ec"
    svg.rect(6, 12, w - 12, h - 16, rx=h * 0.3, fill="#000000", fill_opacity=0.12)
    svg.rect(6, 6, w - 12, h - 16, rx=h * 0.3, fill=soft_fill(svg, c, 0.02, -0.03), **soft_style("#ffd08a", 6))


def banner(svg, colour=CANDY_PINK):
    """A ribbon banner with folded ends (objective banner, end screen)."""
    w, h = svg.width, svg.height
    fold = shade(colour, -0.16)
    for side in (-1, 1):
        x = 0 if side < 0 else w
        svg.polygon([(x - side * 2, h * 0.3), (x - side * w * 0.14, h * 0.3), (x - side * w * 0.14, h * 0.92),
                     (x - side * 2, h * 0.92), (x - side * w * 0.05, h * 0.61)], fill=fold, **soft_style(colour, 4))
    svg.rect(w * 0.08, h * 0.08, w * 0.84, h * 0.7, rx=h * 0.12, fill=soft_fill(svg, colour, 0.1), **soft_style(colour, 5))
    svg.rect(w * 0.12, h * 0.14, w * 0.76, h * 0.12, rx=h * 0.06, fill=WHITE, fill_opacity=0.35)


def tab(svg, selected):
    w, h = svg.width, svg.height
    c = "#ffd08a" if selected else "#f3e6d6"
    svg.path(f"M4,{fmt(h - 2)} V{fmt(h * 0.3)} Q4,4 {fmt(h * 0.3)},4 H{fmt(w - h * 0.3)} Q{fmt(w - 4)},4 "
             f"{fmt(w - 4)},{fmt(h * 0.3)} V{fmt(h - 2)} Z", fill=soft_fill(svg, c, 0.08), **soft_style(c, 4))


def level_item(svg):
    square_button(svg, "#ffb36b")


def frame_selected(svg):
    w, h = svg.width, svg.height
    svg.rect(6, 6, w - 12, h - 12, rx=min(w, h) * 0.18, fill="none", stroke=GOLD, stroke_width=10)
    svg.rect(6, 6, w - 12, h - 12, rx=min(w, h) * 0.18, fill="none", stroke=WHITE, stroke_width=3,
             stroke_opacity=0.8)


def plain(svg, colour):
    svg.rect(0, 0, svg.width, svg.height, fill=colour)


# Counters, jar, trash ------------------------------------------------------------------

CANDY_COLOURS = ["#ff6fa8", "#5ec8ff", "#ffd23f", "#7be07b"]


def candy(svg, colour="#ff6fa8"):
    w, h = svg.width, svg.height
    cx, cy = w / 2, h / 2
    r = min(w * 0.22, h * 0.4)
    for side in (-1, 1):
        x = cx + side * r * 0.9
        svg.path(f"M{fmt(x)},{fmt(cy)} L{fmt(x + side * r * 1.1)},{fmt(cy - r * 0.8)} "
                 f"Q{fmt(x + side * r * 1.3)},{fmt(cy)} {fmt(x + side * r * 1.1)},{fmt(cy + r * 0.8)} Z",
                 fill=light(colour, 0.08), **soft_style(colour, 3))
    svg.circle(cx, cy, r, fill=glossy_fill(svg, colour), **soft_style(colour, 3))
    svg.path(f"M{fmt(cx - r * 0.6)},{fmt(cy + r * 0.5)} Q{fmt(cx)},{fmt(cy - r * 0.9)} {fmt(cx + r * 0.6)},{fmt(cy + r * 0.5)}",
             fill="none", stroke=WHITE, stroke_width=r * 0.22, stroke_opacity=0.6, stroke_linecap="round")
    highlight(svg, cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.13)


def candy_jar(svg):
    """The jar itself; the candies inside are separate pictures placed over it."""
    w, h = svg.width, svg.height
    glass = "#d7f2ff"
    svg.path(f"M{fmt(w * 0.2)},{fmt(h * 0.22)} Q{fmt(w * 0.04)},{fmt(h * 0.3)} {fmt(w * 0.06)},{fmt(h * 0.6)} "
             f"Q{fmt(w * 0.08)},{fmt(h * 0.96)} {fmt(w * 0.5)},{fmt(h * 0.96)} Q{fmt(w * 0.92)},{fmt(h * 0.96)} "
             f"{fmt(w * 0.94)},{fmt(h * 0.6)} Q{fmt(w * 0.96)},{fmt(h * 0.3)} {fmt(w * 0.8)},{fmt(h * 0.22)} Z",
             fill=glass, fill_opacity=0.55, **soft_style(glass, 5))
    lid = "#ff8fb8"
    svg.rect(w * 0.16, h * 0.08, w * 0.68, h * 0.14, rx=h * 0.06, fill=soft_fill(svg, lid), **soft_style(lid, 4))
    svg.circle(w * 0.5, h * 0.075, w * 0.07, fill=soft_fill(svg, lid), **soft_style(lid, 3))
    svg.path(f"M{fmt(w * 0.18)},{fmt(h * 0.4)} Q{fmt(w * 0.14)},{fmt(h * 0.7)} {fmt(w * 0.3)},{fmt(h * 0.86)}",
             fill="none", stroke=WHITE, stroke_width=8, stroke_opacity=0.75, stroke_linecap="round")


def trash_can(svg, colour="#8fd3a8"):
    w, h = svg.width, svg.height
    svg.path(f"M{fmt(w * 0.12)},{fmt(h * 0.24)} L{fmt(w * 0.2)},{fmt(h * 0.96)} H{fmt(w * 0.8)} "
             f"L{fmt(w * 0.88)},{fmt(h * 0.24)} Z", fill=soft_fill(svg, colour, 0.08), **soft_style(colour, 5))
    for fx in (0.36, 0.5, 0.64):
        svg.line(w * fx, h * 0.36, w * (0.5 + (fx - 0.5) * 0.85), h * 0.86, stroke=shade(colour, -0.12),
                 stroke_width=w * 0.05, stroke_linecap="round")
    svg.rect(w * 0.06, h * 0.12, w * 0.88, h * 0.13, rx=h * 0.06, fill=soft_fill(svg, colour, 0.12), **soft_style(colour, 5))
    svg.rect(w * 0.38, h * 0.03, w * 0.24, h * 0.1, rx=h * 0.04, fill="none", stroke=outline(colour), stroke_width=w * 0.05)
    highlight(svg, w * 0.3, h * 0.17, w * 0.12, h * 0.025, angle=0)


# Pictures --------------------------------------------------------------------------------------

def clear_picture(svg):
    """The big 'level cleared' picture: three stars over a ribbon."""
    w, h = svg.width, svg.height
    inset(svg, 900, 300, 0, h * 0.45, w / 900, lambda s: banner(s, "#ff86b5"))
    for i, (fx, fy, size) in enumerate(((0.25, 0.3, 0.3), (0.5, 0.02, 0.4), (0.75, 0.3, 0.3))):
        s = w * size * 0.7
        inset(svg, 120, 120, w * fx - s / 2, h * fy, s / 120, lambda sv: draw_star(sv, 0, 0, 120, 120))
    for fx, fy in ((0.08, 0.2), (0.9, 0.15), (0.38, 0.5), (0.64, 0.55)):
        inset(svg, 40, 40, w * fx, h * fy, 1.4, lambda sv: draw_sparkle(sv, 0, 0, 40, 40))


def red_panda(svg):
    """The shop's mascot, a little red panda, looking sorry."""
    w, h = svg.width, svg.height
    fur, light_fur, dark = "#e8743b", "#fff4e6", "#5a3326"
    cx, cy = w / 2, h * 0.46
    # Tail, body.
    svg.path(f"M{fmt(cx + w * 0.16)},{fmt(h * 0.8)} Q{fmt(w * 0.98)},{fmt(h * 0.86)} {fmt(w * 0.9)},{fmt(h * 0.5)} "
             f"Q{fmt(w * 0.86)},{fmt(h * 0.7)} {fmt(cx + w * 0.1)},{fmt(h * 0.7)} Z", fill=soft_fill(svg, fur),
             **soft_style(fur, 4))
    for t in (0.35, 0.6):
        svg.path(f"M{fmt(w * (0.72 + t * 0.2))},{fmt(h * (0.86 - t * 0.3))} l{fmt(-w * 0.06)},{fmt(-h * 0.06)}",
                 stroke=dark, stroke_width=w * 0.05, stroke_linecap="round", fill="none")
    svg.ellipse(cx, h * 0.8, w * 0.22, h * 0.17, fill=soft_fill(svg, dark, 0.1), **soft_style(dark, 4))
    # Head with ears.
    for side in (-1, 1):
        svg.circle(cx + side * w * 0.22, cy - h * 0.2, w * 0.09, fill=fur, **soft_style(fur, 4))
        svg.circle(cx + side * w * 0.22, cy - h * 0.2, w * 0.045, fill=light_fur)
    svg.ellipse(cx, cy, w * 0.3, h * 0.25, fill=glossy_fill(svg, fur), **soft_style(fur, 4))
    for side in (-1, 1):
        svg.ellipse(cx + side * w * 0.13, cy - h * 0.07, w * 0.07, h * 0.05, fill=light_fur)
        svg.ellipse(cx + side * w * 0.12, cy + h * 0.02, w * 0.05, h * 0.05, fill=dark)
        svg.circle(cx + side * w * 0.12 + w * 0.015, cy, w * 0.015, fill=WHITE)
    svg.ellipse(cx, cy + h * 0.12, w * 0.16, h * 0.1, fill=light_fur)
    svg.ellipse(cx, cy + h * 0.08, w * 0.04, h * 0.025, fill=dark)
    svg.path(f"M{fmt(cx - w * 0.05)},{fmt(cy + h * 0.17)} Q{fmt(cx)},{fmt(cy + h * 0.13)} {fmt(cx + w * 0.05)},"
             f"{fmt(cy + h * 0.17)}", fill="none", stroke=dark, stroke_width=4, stroke_linecap="round")
    # A small tear.
    svg.path(f"M{fmt(cx - w * 0.15)},{fmt(cy + h * 0.07)} q{fmt(w * 0.025)},{fmt(h * 0.05)} 0,{fmt(h * 0.06)} "
             f"q{fmt(-w * 0.025)},{fmt(-h * 0.01)} 0,{fmt(-h * 0.06)} Z", fill="#8fd3ff", stroke="#4aa3e8", stroke_width=2)


def title_plaque(svg):
    """Behind the game's title: a cream plaque held by two tall ice creams (the text is a label)."""
    from food import ice_cream_stack, stack_size
    w, h = svg.width, svg.height
    draw_panel(svg, w * 0.12, h * 0.22, w * 0.76, h * 0.66)
    sw, sh = stack_size(3)
    scale = h * 0.95 / sh
    for x, flavours in ((w * 0.02, ["ice_chocolate", "ice_vanilla", "ice_strawberry"]),
                        (w * 0.98 - sw * scale, ["ice_mint", "ice_strawberry", "ice_vanilla"])):
        inset(svg, sw, sh, x, h * 0.02, scale, lambda s, f=flavours: ice_cream_stack(s, f, 2))


def app_icon(svg, kind):
    w, h = svg.width, svg.height
    colours = {"donut": "#ffd6e8", "pizza": "#fff0c2"}
    c = colours.get(kind, "#d7f2ff")
    svg.rect(6, 6, w - 12, h - 12, rx=w * 0.22, fill=soft_fill(svg, c), **soft_style(c, 5))
    cx, cy, r = w / 2, h / 2, w * 0.3
    if kind == "donut":
        dough, icing = "#e8a65b", "#ff77ac"
        svg.circle(cx, cy, r, fill=dough, **soft_style(dough, 4))
        svg.circle(cx, cy - 3, r * 0.9, fill=glossy_fill(svg, icing), **soft_style(icing, 3))
        svg.circle(cx, cy, r * 0.32, fill=c, **soft_style(dough, 4))
        for i in range(8):
            a = math.radians(i * 45 + 20)
            px, py = cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a)
            svg.rect(px - 6, py - 2, 12, 4, rx=2, fill=["#ffd23f", "#5ec8ff", WHITE][i % 3],
                     transform=f"rotate({i * 37} {fmt(px)} {fmt(py)})")
    else:
        crust, cheese = "#e8a65b", "#ffd23f"
        svg.path(f"M{fmt(cx)},{fmt(cy + r * 1.1)} L{fmt(cx - r)},{fmt(cy - r * 0.7)} Q{fmt(cx)},{fmt(cy - r * 1.2)} "
                 f"{fmt(cx + r)},{fmt(cy - r * 0.7)} Z", fill=glossy_fill(svg, cheese), **soft_style(crust, 5))
        for px, py in ((cx - r * 0.3, cy - r * 0.4), (cx + r * 0.3, cy - r * 0.3), (cx, cy + r * 0.2)):
            svg.circle(px, py, r * 0.16, fill="#ff5c5c", **soft_style("#ff5c5c", 2))


# Loading frames ---------------------------------------------------------------------------------

def loading_frame(svg, index, count):
    """One frame of a little ice cream dancing: it sways, hops and squashes in a loop."""
    from food import game_cone, CONE_W, CONE_H, scoop_box
    from pieces import draw_scoop
    w, h = svg.width, svg.height
    t = (index - 1) / count
    hop = abs(math.sin(t * math.pi * 2)) * h * 0.08
    sway = math.sin(t * math.pi * 2) * 12
    squash = 1 - 0.06 * math.cos(t * math.pi * 4)
    svg.ellipse(w / 2, h * 0.95, w * 0.2 * (1 - hop / h), h * 0.03, fill="#000000", fill_opacity=0.15)
    # The dancer is drawn 206 px tall, cone tip at the bottom; it stands on the shadow at a size
    # whose hop, stretch and sway stay inside the frame.
    size, tip = 0.76, h * 0.42 + CONE_H * 0.8
    with svg.group(transform=f"translate({fmt(w / 2)},{fmt(h * 0.93 - hop)}) rotate({fmt(sway)}) "
                             f"scale({fmt((2 - squash) * size)},{fmt(squash * size)}) "
                             f"translate({fmt(-w / 2)},{fmt(-tip)})"):
        inset(svg, CONE_W, CONE_H, w / 2 - CONE_W * 0.4, h * 0.42, 0.8, lambda s: game_cone(s, 1))
        draw_scoop(svg, w / 2 - 58, h * 0.06, 116, 96, "#ff9dbb", "seeds")
        ey = h * 0.26
        for dx in (-16, 16):
            svg.circle(w / 2 + dx, ey, 6, fill=INK)
            svg.circle(w / 2 + dx + 2, ey - 2, 2, fill=WHITE)
        svg.path(f"M{fmt(w / 2 - 10)},{fmt(ey + 12)} Q{fmt(w / 2)},{fmt(ey + 21)} {fmt(w / 2 + 10)},{fmt(ey + 12)}",
                 fill="none", stroke=INK, stroke_width=4, stroke_linecap="round")


# Backgrounds ------------------------------------------------------------------------------------

def game_background(svg):
    draw_background(svg, svg.width, svg.height)


def menu_background(svg):
    """The menu: a sunny candy land with rolling hills and giant treats."""
    w, h = svg.width, svg.height
    svg.rect(0, 0, w, h, fill=svg.linear([(0, "#ffd6e8"), (55, "#fff1f7"), (100, "#fff8e6")]))
    rays = svg.radial_user([(0, "#ffffff", 0.7), (100, "#ffffff", 0.0)], w * 0.5, h * 0.35, h * 0.9)
    for i in range(12):
        a0, a1 = math.radians(i * 30), math.radians(i * 30 + 14)
        r = h * 1.2
        svg.polygon([(w * 0.5, h * 0.35), (w * 0.5 + r * math.cos(a0), h * 0.35 + r * math.sin(a0)),
                     (w * 0.5 + r * math.cos(a1), h * 0.35 + r * math.sin(a1))], fill=rays)
    for cx, cy, s in ((0.12, 0.18, 0.9), (0.86, 0.14, 0.7), (0.7, 0.32, 0.5)):
        _cloud(svg, w * cx, h * cy, h * 0.07 * s)
    hills = [("#c9f2b3", 0.7, 0.0), ("#a8e6a0", 0.8, 0.3)]
    for colour, top, phase in hills:
        svg.path(f"M0,{fmt(h * top)} C{fmt(w * 0.25)},{fmt(h * (top - 0.12))} {fmt(w * 0.45)},{fmt(h * (top + 0.06))} "
                 f"{fmt(w * 0.62)},{fmt(h * (top - 0.04))} C{fmt(w * 0.8)},{fmt(h * (top - 0.12))} {fmt(w * 0.9)},"
                 f"{fmt(h * (top - 0.02))} {fmt(w)},{fmt(h * (top - 0.06))} V{fmt(h)} H0 Z",
                 fill=svg.linear([(0, colour), (100, shade(colour, -0.08))]), **soft_style(colour, 4))
    # Lollipop trees.
    for fx, fy, r, c in ((0.08, 0.66, 70, "#ff86b5"), (0.93, 0.6, 60, "#5ec8ff"), (0.22, 0.74, 46, "#ffc93c"),
                         (0.8, 0.74, 50, "#b58cff")):
        x, y = w * fx, h * fy
        svg.rect(x - 7, y, 14, h * 0.2, rx=7, fill="#fff8f0", **soft_style("#f0d8c0", 3))
        svg.circle(x, y, r, fill=glossy_fill(svg, c), **soft_style(c, 5))
        svg.path(f"M{fmt(x)},{fmt(y)} m{fmt(-r * 0.5)},0 a{fmt(r * 0.5)},{fmt(r * 0.5)} 0 1 1 {fmt(r * 0.5)},"
                 f"{fmt(r * 0.5)}", fill="none", stroke=WHITE, stroke_width=r * 0.14, stroke_opacity=0.7,
                 stroke_linecap="round")


def intro_background(svg):
    w, h = svg.width, svg.height
    svg.rect(0, 0, w, h, fill=svg.radial_user([(0, "#fff8ec"), (100, "#ffd6e8")], w / 2, h / 2, w * 0.6))


def logo(svg):
    """The studio's mark for the opening scene: a smiling cone in a ring."""
    from food import game_cone, CONE_W, CONE_H
    from pieces import draw_scoop
    w, h = svg.width, svg.height
    svg.circle(w / 2, h / 2, w * 0.46, fill=glossy_fill(svg, "#fff5dc"), **soft_style("#ffb3c7", 10))
    inset(svg, CONE_W, CONE_H, w / 2 - CONE_W * 0.675, h * 0.42, 1.35, lambda s: game_cone(s, 1))
    draw_scoop(svg, w / 2 - w * 0.22, h * 0.16, w * 0.44, h * 0.34, "#ff9dbb", "seeds")
    ey = h * 0.3
    for dx in (-0.07, 0.07):
        svg.circle(w / 2 + dx * w, ey, w * 0.02, fill=INK)
    svg.path(f"M{fmt(w * 0.46)},{fmt(ey + h * 0.04)} Q{fmt(w * 0.5)},{fmt(ey + h * 0.07)} {fmt(w * 0.54)},"
             f"{fmt(ey + h * 0.04)}", fill="none", stroke=INK, stroke_width=w * 0.012, stroke_linecap="round")


# Comfort settings ---------------------------------------------------------------------------------

def snail(svg):
    """Relaxed play: a smiling snail that takes its time."""
    w, h = svg.width, svg.height
    body = "#ffd27a"
    svg.path(pill_path(w * 0.08, h * 0.66, w * 0.84, h * 0.2), fill=soft_fill(svg, body), **soft_style(body, 3))
    for dx in (0.74, 0.86):  # feelers
        svg.line(w * dx, h * 0.68, w * (dx + 0.02), h * 0.36, stroke=outline(body), stroke_width=3,
                 stroke_linecap="round")
        svg.circle(w * (dx + 0.02), h * 0.34, w * 0.04, fill=INK)
    svg.path(f"M{fmt(w * 0.74)},{fmt(h * 0.78)} Q{fmt(w * 0.8)},{fmt(h * 0.83)} {fmt(w * 0.86)},{fmt(h * 0.78)}",
             fill="none", stroke=INK, stroke_width=2.5, stroke_linecap="round")
    shell = "#ff8fb1"
    cx, cy, r = w * 0.42, h * 0.5, w * 0.28
    svg.circle(cx, cy, r, fill=glossy_fill(svg, shell), **soft_style(shell, 3))
    spiral = [f"M{fmt(cx)},{fmt(cy)}"]
    for i in range(1, 30):
        a = i * 0.45
        rr = r * 0.8 * i / 30
        spiral.append(f"L{fmt(cx + rr * math.cos(a))},{fmt(cy + rr * math.sin(a))}")
    svg.path(" ".join(spiral), fill="none", stroke=outline(shell), stroke_width=3.5, stroke_linecap="round")


def voice_icon(svg):
    """The voice: a speech bubble with sound waves."""
    w, h = svg.width, svg.height
    colour = "#7fc8ff"
    svg.path(rounded_polygon_path([(w * 0.08, h * 0.14), (w * 0.66, h * 0.14), (w * 0.66, h * 0.62),
                                   (w * 0.34, h * 0.62), (w * 0.18, h * 0.82), (w * 0.2, h * 0.62),
                                   (w * 0.08, h * 0.62)], w * 0.06), fill=soft_fill(svg, colour),
             **soft_style(colour, 3))
    for i, dx in enumerate((0.4, 0.28, 0.16)):
        svg.circle(w * dx, h * 0.38, w * 0.045, fill=WHITE)
    for r in (0.12, 0.22):
        svg.path(f"M{fmt(w * 0.74)},{fmt(h * (0.38 - r))} Q{fmt(w * (0.74 + r))},{fmt(h * 0.38)} "
                 f"{fmt(w * 0.74)},{fmt(h * (0.38 + r))}", fill="none", stroke=outline(colour), stroke_width=4,
                 stroke_linecap="round")


def hand_icon(svg):
    """Left-handed play: a raised left hand, its thumb on the right as the player sees the back."""
    w, h = svg.width, svg.height
    skin = "#ffcf9e"
    style = soft_style(skin, 2.5)
    fill = soft_fill(svg, skin)
    svg.rect(w * 0.6, h * 0.4, w * 0.12, h * 0.34, rx=w * 0.06, fill=fill, **style,
             transform=f"rotate(38 {fmt(w * 0.66)} {fmt(h * 0.72)})")
    for x, top in ((0.26, 0.2), (0.37, 0.08), (0.48, 0.06), (0.59, 0.14)):
        svg.rect(w * (x - 0.05), h * top, w * 0.1, h * 0.5, rx=w * 0.05, fill=fill, **style)
    svg.rect(w * 0.2, h * 0.46, w * 0.45, h * 0.44, rx=w * 0.14, fill=fill, **style)


# Grown-ups' pieces ------------------------------------------------------------------------------

def television(svg):
    """An old television set with two antennas and a play sign on its screen: the picture every
    advert carries, so a child can tell it from the game."""
    w, h = svg.width, svg.height
    body = "#7d6a86"
    stroke = dict(stroke=INK, stroke_width=w * 0.035, stroke_linejoin="round")
    for x in (0.3, 0.7):
        svg.line(w * 0.5, h * 0.3, w * x, h * 0.06, stroke=INK, stroke_width=w * 0.04, stroke_linecap="round")
        svg.circle(w * x, h * 0.06, w * 0.04, fill="#ff5c7a")
    svg.rect(w * 0.06, h * 0.28, w * 0.88, h * 0.6, rx=w * 0.1, fill=body, **stroke)
    svg.rect(w * 0.14, h * 0.35, w * 0.56, h * 0.46, rx=w * 0.07, fill="#bfe8ff", **stroke)
    tri = [(w * 0.36, h * 0.46), (w * 0.52, h * 0.58), (w * 0.36, h * 0.7)]
    svg.path(rounded_polygon_path(tri, w * 0.02), fill=WHITE)
    for y in (0.44, 0.6):
        svg.circle(w * 0.82, h * y, w * 0.045, fill="#ffc93c", stroke=INK, stroke_width=w * 0.02)
    svg.rect(w * 0.2, h * 0.88, w * 0.12, h * 0.08, rx=w * 0.03, fill=INK)
    svg.rect(w * 0.68, h * 0.88, w * 0.12, h * 0.08, rx=w * 0.03, fill=INK)


def advert_card(svg):
    """The back of every advert offer: a flat white card with a dark dashed border, unlike the
    game's round, glossy, coloured buttons."""
    w, h = svg.width, svg.height
    svg.rect(4, 4, w - 8, h - 8, rx=h * 0.12, fill="#f4f4f6", stroke="#4a4a58", stroke_width=6,
             stroke_dasharray="18 10")


def wall_clock(svg):
    """A round clock with a bell on top: the shut gate's picture."""
    w, h = svg.width, svg.height
    cx, cy, r = w / 2, h * 0.55, min(w, h) * 0.4
    for dx in (-0.62, 0.62):
        svg.circle(cx + r * dx, cy - r * 0.86, r * 0.28, fill="#ffc93c", **soft_style("#ffc93c", 3))
    svg.circle(cx, cy, r, fill=WHITE, **soft_style("#ff9a4d", r * 0.14))
    for i in range(12):
        a = math.radians(i * 30)
        inner = r * (0.72 if i % 3 == 0 else 0.8)
        svg.line(cx + math.sin(a) * inner, cy - math.cos(a) * inner, cx + math.sin(a) * r * 0.88,
                 cy - math.cos(a) * r * 0.88, stroke=INK, stroke_width=r * 0.06, stroke_linecap="round")
    svg.line(cx, cy, cx, cy - r * 0.55, stroke=INK, stroke_width=r * 0.1, stroke_linecap="round")
    svg.line(cx, cy, cx + r * 0.4, cy + r * 0.12, stroke=INK, stroke_width=r * 0.1, stroke_linecap="round")
    svg.circle(cx, cy, r * 0.08, fill="#ff5c7a")


def sleepy_moon(svg):
    """A smiling crescent moon with a night cap among stars: time for a break."""
    w, h = svg.width, svg.height
    cx, cy, r = w * 0.48, h * 0.58, min(w, h) * 0.36
    svg.circle(cx, cy, r, fill="#ffe07a", **soft_style("#ffc93c", r * 0.05))
    svg.circle(cx + r * 0.55, cy - r * 0.25, r * 0.85, fill="#3d4f8f")
    svg.path(f"M {fmt(cx - r * 0.55)} {fmt(cy - r * 0.05)} q {fmt(r * 0.12)} {fmt(r * 0.12)} {fmt(r * 0.24)} 0",
             fill="none", stroke=INK, stroke_width=r * 0.06, stroke_linecap="round")
    svg.path(f"M {fmt(cx - r * 0.6)} {fmt(cy + r * 0.35)} q {fmt(r * 0.2)} {fmt(r * 0.18)} {fmt(r * 0.4)} 0",
             fill="none", stroke=INK, stroke_width=r * 0.06, stroke_linecap="round")
    svg.circle(cx - r * 0.72, cy + r * 0.15, r * 0.08, fill="#ff9dbb", opacity=0.8)
    cap = [(cx - r * 0.95, cy - r * 0.62), (cx - r * 0.1, cy - r * 0.95), (cx + r * 0.2, cy - r * 1.45)]
    svg.path(rounded_polygon_path(cap, r * 0.05), fill="#ff6f9c")
    svg.circle(cx + r * 0.22, cy - r * 1.45, r * 0.12, fill=WHITE)
    for sx, sy, s in ((0.82, 0.2, 0.07), (0.9, 0.55, 0.05), (0.12, 0.18, 0.05), (0.75, 0.85, 0.06)):
        svg.polygon(star_points(w * sx, h * sy, w * s, w * s * 0.45), fill="#ffe07a")


def privacy_icon(svg):
    """The privacy policy: a page of writing under a shield with a tick."""
    w, h = svg.width, svg.height
    svg.rect(w * 0.14, h * 0.08, w * 0.5, h * 0.66, rx=w * 0.06, fill=WHITE, **soft_style("#c9cdd8", 3))
    for i in range(4):
        svg.line(w * 0.22, h * (0.2 + i * 0.12), w * 0.56, h * (0.2 + i * 0.12), stroke="#b9bfcc",
                 stroke_width=w * 0.04, stroke_linecap="round")
    colour = "#5fd68a"
    shield = [(w * 0.62, h * 0.4), (w * 0.9, h * 0.48), (w * 0.88, h * 0.72), (w * 0.62, h * 0.92),
              (w * 0.36, h * 0.72), (w * 0.34, h * 0.48)]
    svg.path(rounded_polygon_path(shield, w * 0.05), fill=glossy_fill(svg, colour), **soft_style(colour, 3))
    svg.path(f"M{fmt(w * 0.5)},{fmt(h * 0.66)} L{fmt(w * 0.59)},{fmt(h * 0.75)} L{fmt(w * 0.76)},{fmt(h * 0.56)}",
             fill="none", stroke=WHITE, stroke_width=w * 0.07, stroke_linecap="round", stroke_linejoin="round")
