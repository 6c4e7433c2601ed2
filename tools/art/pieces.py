"""Drawings of the game's sprites. Each function draws on a given Svg; sizes are in pixels."""

import math
import random

from svgkit import (Svg, clip_segment, fmt, light, mix, outline, pill_path, rounded_polygon_path,
                    shade, soft_style, star_points)

WHITE = "#ffffff"


def highlight(svg, cx, cy, rx, ry, angle=-25.0, opacity=0.55):
    """The gentle gloss every rounded thing carries on its upper left."""
    svg.ellipse(cx, cy, rx, ry, fill=WHITE, fill_opacity=opacity,
                transform=f"rotate({fmt(angle)} {fmt(cx)} {fmt(cy)})")


def soft_fill(svg, colour, lighter=0.12, darker=-0.06):
    """A top-lit fill: lighter at the top, the colour itself lower down."""
    return svg.linear([(0, light(colour, lighter)), (55, colour), (100, shade(colour, darker))])


def glossy_fill(svg, colour, cx=38, cy=30):
    """A ball-lit fill: a bright spot to the upper left fading to the colour."""
    return svg.radial([(0, light(colour, 0.16)), (60, colour), (100, shade(colour, -0.07))],
                      cx=cx, cy=cy, r=75)


# Cone ---------------------------------------------------------------------------------------

WAFFLE = "#eba65b"


def draw_cone(svg, x, y, w, h, colour=WAFFLE, rim_colour=None, pattern_colour=None):
    """A waffle cone in the box (x, y, w, h): a rounded rim over a lattice-pressed body."""
    rim_colour = rim_colour or light(colour, 0.04)
    pattern_colour = pattern_colour or shade(colour, -0.12)
    rim_h = h * 0.19
    top = y + rim_h * 0.55
    body = [(x + w * 0.1, top), (x + w * 0.9, top), (x + w * 0.5, y + h - 3)]
    tip_round = [(x + w * 0.1, top), (x + w * 0.9, top), (x + w * 0.5, y + h - 3)]
    svg.path(rounded_polygon_path(tip_round, w * 0.09), fill=soft_fill(svg, colour),
             **soft_style(colour, 4))
    # Waffle lattice, each line clipped to the inside of the body.
    inner = _shrink(body, 5.0)
    step = w * 0.19
    span = h * 2
    for k in range(-8, 9):
        for slope in (1.0, -1.0):
            x0 = x + w * 0.5 + k * step
            seg = clip_segment(inner, (x0 - span * slope * 0.55, top - span),
                               (x0 + span * slope * 0.55, top + span))
            if seg:
                (ax, ay), (bx, by) = seg
                svg.line(ax, ay, bx, by, stroke=pattern_colour, stroke_width=w * 0.03,
                         stroke_linecap="round", stroke_opacity=0.85)
    # Rim.
    svg.rect(x + 3, y + 3, w - 6, rim_h, rx=rim_h / 2, fill=soft_fill(svg, rim_colour, 0.1),
             **soft_style(colour, 4))
    svg.rect(x + w * 0.14, y + 3 + rim_h * 0.22, w * 0.45, rim_h * 0.22, rx=rim_h * 0.11,
             fill=WHITE, fill_opacity=0.45)
    # Gloss down the left side of the body.
    svg.path(f"M{fmt(x + w * 0.22)},{fmt(top + rim_h * 0.9)} L{fmt(x + w * 0.44)},{fmt(y + h * 0.82)}",
             stroke=WHITE, stroke_width=w * 0.05, stroke_linecap="round", stroke_opacity=0.35,
             fill="none")


def _shrink(poly, amount):
    cx = sum(p[0] for p in poly) / len(poly)
    cy = sum(p[1] for p in poly) / len(poly)
    out = []
    for px, py in poly:
        dx, dy = px - cx, py - cy
        d = math.hypot(dx, dy) or 1.0
        out.append((px - dx / d * amount * 1.6, py - dy / d * amount * 1.6))
    return out


# Scoops -------------------------------------------------------------------------------------

FLAVOURS = {
    "chocolate": dict(colour="#9a6243", bits="none"),
    "strawberry": dict(colour="#ff9dbb", bits="seeds"),
    "vanilla": dict(colour="#fff0c2", bits="specks"),
    "mint": dict(colour="#a6ecc9", bits="chips"),
}

# (width, depth) of the lobes along the scoop's lower edge, right to left; deep narrow ones drip.
SCOOP_LOBES = [(0.15, 0.08), (0.12, 0.2), (0.19, 0.08), (0.17, 0.09), (0.13, 0.15),
               (0.2, 0.08)]


def scoop_path(x, y, w, h):
    left, right = x + w * 0.08, x + w * 0.92
    base = y + h * 0.7
    top = y + h * 0.05
    d = [f"M{fmt(left)},{fmt(base)}",
         f"C{fmt(x + w * 0.03)},{fmt(y + h * 0.22)} {fmt(x + w * 0.28)},{fmt(top)} "
         f"{fmt(x + w * 0.5)},{fmt(top)}",
         f"C{fmt(x + w * 0.72)},{fmt(top)} {fmt(x + w * 0.97)},{fmt(y + h * 0.22)} "
         f"{fmt(right)},{fmt(base)}"]
    total = sum(lw for lw, _ in SCOOP_LOBES)
    cursor = right
    for lw, depth in SCOOP_LOBES:
        width = lw / total * (right - left)
        nxt = cursor - width
        low = base + depth * h * 1.33
        d.append(f"C{fmt(cursor + width * 0.05)},{fmt(low)} {fmt(nxt - width * 0.05)},{fmt(low)} "
                 f"{fmt(nxt)},{fmt(base)}")
        cursor = nxt
    return " ".join(d) + " Z"


def draw_scoop(svg, x, y, w, h, colour, bits="none", seed=1):
    """A drippy rounded scoop in the box (x, y, w, h)."""
    svg.path(scoop_path(x, y, w, h), fill=glossy_fill(svg, colour), **soft_style(colour, 4))
    # A soft fold where the dome meets the skirt.
    svg.path(f"M{fmt(x + w * 0.17)},{fmt(y + h * 0.66)} Q{fmt(x + w * 0.5)},{fmt(y + h * 0.76)} "
             f"{fmt(x + w * 0.83)},{fmt(y + h * 0.66)}", fill="none", stroke=outline(colour),
             stroke_width=3, stroke_linecap="round", stroke_opacity=0.35)
    _scoop_bits(svg, x, y, w, h, colour, bits, seed)
    highlight(svg, x + w * 0.33, y + h * 0.25, w * 0.13, h * 0.075)
    svg.circle(x + w * 0.53, y + h * 0.15, w * 0.028, fill=WHITE, fill_opacity=0.6)


def _heart_path(cx, cy, s):
    """A small heart of width s centred on (cx, cy)."""
    x, y = cx - s / 2, cy - s * 0.45
    return (f"M{fmt(cx)},{fmt(y + s * 0.9)} C{fmt(x - s * 0.05)},{fmt(y + s * 0.5)} {fmt(x)},{fmt(y)} "
            f"{fmt(cx)},{fmt(y + s * 0.22)} C{fmt(x + s)},{fmt(y)} {fmt(x + s * 1.05)},{fmt(y + s * 0.5)} "
            f"{fmt(cx)},{fmt(y + s * 0.9)} Z")


def scoop_pattern(svg, x, y, w, h, bits):
    """The bold marks that tell a flavour by its shape, not only its colour: big enough to read on
    a scoop a finger wide. Each stays inside the dome."""
    line = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    if bits == "chunks":
        for sx, sy, a in ((0.33, 0.36, 12), (0.6, 0.27, -18), (0.5, 0.53, 30), (0.73, 0.47, 5)):
            px, py = x + w * sx, y + h * sy
            svg.rect(px - w * 0.06, py - h * 0.05, w * 0.12, h * 0.1, rx=w * 0.025, fill="#4a2a1a",
                     transform=f"rotate({a} {fmt(px)} {fmt(py)})")
    elif bits == "dots":
        for sx, sy in ((0.32, 0.42), (0.52, 0.28), (0.7, 0.42), (0.44, 0.56), (0.64, 0.58)):
            svg.circle(x + w * sx, y + h * sy, w * 0.055, fill="#9c6a35")
    elif bits == "hearts":
        for sx, sy in ((0.34, 0.4), (0.62, 0.3), (0.58, 0.56)):
            svg.path(_heart_path(x + w * sx, y + h * sy, w * 0.17), fill="#d81e4f")
    elif bits == "stripes":
        for sx in (0.3, 0.5, 0.7):
            svg.path(f"M{fmt(x + w * (sx - 0.08))},{fmt(y + h * 0.58)} L{fmt(x + w * (sx + 0.08))},"
                     f"{fmt(y + h * 0.24)}", stroke="#2f8a5e", stroke_width=w * 0.07, **line)
    elif bits == "zigzag":
        pts = [(0.2 + 0.12 * i, 0.36 if i % 2 else 0.5) for i in range(6)]
        svg.path("M" + " L".join(f"{fmt(x + w * px)},{fmt(y + h * py)}" for px, py in pts),
                 stroke="#8a5a14", stroke_width=w * 0.06, **line)
    elif bits == "swirl":
        cx, cy, r = x + w * 0.5, y + h * 0.42, min(w, h * 1.2) * 0.2
        svg.path(f"M{fmt(cx)},{fmt(cy)} Q{fmt(cx + r * 0.5)},{fmt(cy - r * 0.6)} {fmt(cx + r * 0.7)},{fmt(cy)} "
                 f"Q{fmt(cx + r * 0.6)},{fmt(cy + r * 0.8)} {fmt(cx - r * 0.2)},{fmt(cy + r * 0.7)} "
                 f"Q{fmt(cx - r * 1.1)},{fmt(cy + r * 0.3)} {fmt(cx - r * 0.8)},{fmt(cy - r * 0.5)} "
                 f"Q{fmt(cx - r * 0.3)},{fmt(cy - r * 1.1)} {fmt(cx + r * 0.6)},{fmt(cy - r * 0.95)}",
                 stroke="#2c3a9e", stroke_width=w * 0.055, **line)
    else:
        return False
    return True


def _scoop_bits(svg, x, y, w, h, colour, bits, seed):
    if scoop_pattern(svg, x, y, w, h, bits):
        return
    rng = random.Random(seed)
    spots = [(0.3, 0.44), (0.5, 0.34), (0.68, 0.42), (0.42, 0.55), (0.62, 0.23), (0.78, 0.55),
             (0.22, 0.58), (0.56, 0.58)]
    for sx, sy in spots:
        px, py = x + w * sx, y + h * sy
        angle = rng.uniform(0, 180)
        if bits == "chips":
            svg.ellipse(px, py, w * 0.03, h * 0.028, fill="#6b4330",
                        transform=f"rotate({fmt(angle)} {fmt(px)} {fmt(py)})")
        elif bits == "seeds":
            svg.ellipse(px, py, w * 0.012, h * 0.026, fill="#ff5f8f", fill_opacity=0.8,
                        transform=f"rotate({fmt(angle)} {fmt(px)} {fmt(py)})")
        elif bits == "specks":
            svg.circle(px, py, w * 0.011, fill="#c99a5b", fill_opacity=0.7)


# Toppings -----------------------------------------------------------------------------------

def draw_cherry(svg, x, y, w, h, colour="#ff3b5c"):
    r = min(w, h) * 0.4
    cx, cy = x + w * 0.46, y + h - r - 3
    svg.path(f"M{fmt(cx + r * 0.1)},{fmt(cy - r * 0.7)} Q{fmt(cx + r * 0.1)},{fmt(y + h * 0.2)} "
             f"{fmt(x + w * 0.78)},{fmt(y + 5)}", fill="none", stroke="#5c8a2e",
             stroke_width=w * 0.075, stroke_linecap="round")
    leaf = "#7acb4a"
    lx, ly = x + w * 0.74, y + h * 0.14
    svg.path(f"M{fmt(lx)},{fmt(ly)} Q{fmt(lx + w * 0.14)},{fmt(ly - h * 0.12)} "
             f"{fmt(lx + w * 0.22)},{fmt(ly + h * 0.02)} Q{fmt(lx + w * 0.08)},{fmt(ly + h * 0.1)} "
             f"{fmt(lx)},{fmt(ly)} Z", fill=leaf, **soft_style(leaf, 2.5))
    svg.circle(cx, cy, r, fill=glossy_fill(svg, colour), **soft_style(colour, 3.5))
    highlight(svg, cx - r * 0.35, cy - r * 0.35, r * 0.28, r * 0.17, opacity=0.7)


SPRINKLE_COLOURS = ["#ff6fa8", "#ffd23f", "#5ec8ff", "#7be07b", "#b58cff", "#ff9a4d"]


def draw_sprinkles(svg, x, y, w, h, colours=SPRINKLE_COLOURS, seed=7):
    """A heap of candy sprinkles spread over a low dome, ready to sit on a scoop."""
    rng = random.Random(seed)
    length, thick = min(w, h) * 0.3, min(w, h) * 0.12
    placed = []
    for _ in range(400):
        if len(placed) >= 18:
            break
        px = rng.uniform(x + max(w * 0.08, length / 2 + 3), x + min(w * 0.92, w - length / 2 - 3))
        rel = (px - (x + w / 2)) / (w / 2)
        top = y + h * 0.18 + h * 0.35 * rel * rel
        py = rng.uniform(top, y + min(h * 0.8, h - length / 2 - 3))
        if any(math.hypot(px - qx, py - qy) < length * 0.85 for qx, qy in placed):
            continue
        placed.append((px, py))
    for i, (px, py) in enumerate(placed):
        colour = colours[i % len(colours)]
        angle = rng.uniform(0, 180)
        svg.rect(px - length / 2, py - thick / 2, length, thick, rx=thick / 2, fill=colour,
                 stroke=outline(colour), stroke_width=1.5,
                 transform=f"rotate({fmt(angle)} {fmt(px)} {fmt(py)})")


# Interface ----------------------------------------------------------------------------------

CANDY_PINK = "#ff77ac"
CREAM = "#fff5dc"


def draw_button(svg, x, y, w, h, colour=CANDY_PINK):
    """A rounded pill with a lighter top and a deeper bottom lip, so it looks pressable."""
    lip = h * 0.08
    svg.path(pill_path(x + 3, y + 3 + lip, w - 6, h - 6 - lip), fill=shade(colour, -0.14),
             **soft_style(colour, 4))
    svg.path(pill_path(x + 3, y + 3, w - 6, h - 6 - lip), fill=soft_fill(svg, colour, 0.1, -0.02),
             **soft_style(colour, 4))
    inset = h * 0.14
    top_h = (h - 6 - lip) * 0.42
    svg.path(pill_path(x + 3 + inset * 1.3, y + 3 + inset * 0.6, w - 6 - inset * 2.6, top_h),
             fill=svg.linear([(0, WHITE, 0.55), (100, WHITE, 0.12)]))


def draw_panel(svg, x, y, w, h, colour=CREAM, border="#f5c98f"):
    """A cream card with a soft thick border and a faint inner line."""
    r = min(w, h) * 0.1
    svg.rect(x + 8, y + 16, w - 16, h - 22, rx=r, fill=shade(border, -0.1), fill_opacity=0.5)
    svg.rect(x + 8, y + 8, w - 16, h - 24, rx=r, fill=soft_fill(svg, colour, 0.03, -0.03),
             stroke=border, stroke_width=12)
    svg.rect(x + 26, y + 26, w - 52, h - 60, rx=r * 0.7, fill="none", stroke=border,
             stroke_width=3, stroke_opacity=0.6, stroke_dasharray=None)


def draw_sparkle(svg, x, y, w, h, colour="#fff6a8"):
    cx, cy = x + w / 2, y + h / 2
    r = min(w, h) / 2 - 1
    pts = star_points(cx, cy, r, r * 0.28, 4, -90)
    svg.path(rounded_polygon_path(pts, r * 0.12),
             fill=svg.radial([(0, WHITE), (45, colour), (100, shade(colour, -0.1))], r=55))
    svg.circle(cx, cy, r * 0.22, fill=WHITE)


GOLD = "#ffc93c"


def draw_star(svg, x, y, w, h, colour=GOLD):
    cx, cy = x + w / 2, y + h * 0.53
    r = min(w, h) / 2 - 6
    pts = star_points(cx, cy, r, r * 0.5, 5, -90)
    svg.path(rounded_polygon_path(pts, r * 0.16), fill=glossy_fill(svg, colour, 40, 30),
             **soft_style(colour, max(3.0, w * 0.04)))
    highlight(svg, cx - r * 0.28, cy - r * 0.25, r * 0.2, r * 0.1, angle=-35)


def draw_coin(svg, x, y, w, h, colour=GOLD):
    cx, cy = x + w / 2, y + h / 2
    r = min(w, h) / 2 - 3
    svg.circle(cx, cy + r * 0.06, r * 0.96, fill=shade(colour, -0.16), **soft_style(colour, 3))
    svg.circle(cx, cy, r * 0.94, fill=glossy_fill(svg, colour), **soft_style(colour, 3))
    svg.circle(cx, cy, r * 0.7, fill="none", stroke=shade(colour, -0.12), stroke_width=r * 0.07)
    pts = star_points(cx, cy + r * 0.03, r * 0.42, r * 0.2, 5, -90)
    svg.path(rounded_polygon_path(pts, r * 0.05), fill=shade(colour, -0.1))
    highlight(svg, cx - r * 0.38, cy - r * 0.42, r * 0.26, r * 0.12, angle=-40, opacity=0.6)


# Scene --------------------------------------------------------------------------------------

def draw_background(svg, w, h, sky_top="#9fdcff", sky_low="#fff1f7", awning=("#ff86b5", WHITE),
                    counter="#ffb27a"):
    """The stand seen from the street: pastel sky, hills, a striped awning and the counter."""
    svg.rect(0, 0, w, h, fill=svg.linear([(0, sky_top), (70, sky_low), (100, sky_low)]))
    svg.circle(w * 0.84, h * 0.3, h * 0.09, fill=svg.radial([(0, "#fffbe0"), (70, "#ffe58a"),
                                                             (100, "#ffd95e")]))
    svg.circle(w * 0.84, h * 0.3, h * 0.13, fill=WHITE, fill_opacity=0.3)
    for cx, cy, s in ((0.18, 0.33, 1.0), (0.55, 0.25, 0.8), (0.7, 0.42, 0.6), (0.33, 0.5, 0.55)):
        _cloud(svg, w * cx, h * cy, h * 0.08 * s)
    svg.path(f"M0,{fmt(h * 0.66)} C{fmt(w * 0.2)},{fmt(h * 0.52)} {fmt(w * 0.35)},{fmt(h * 0.6)} "
             f"{fmt(w * 0.5)},{fmt(h * 0.62)} C{fmt(w * 0.7)},{fmt(h * 0.64)} {fmt(w * 0.82)},"
             f"{fmt(h * 0.5)} {fmt(w)},{fmt(h * 0.6)} V{fmt(h)} H0 Z",
             fill=svg.linear([(0, "#bdf0b0"), (100, "#8fdc8a")]))
    _awning(svg, w, h, awning)
    _counter(svg, w, h, counter)


def _cloud(svg, cx, cy, r):
    with svg.group(fill=WHITE, fill_opacity=0.92):
        svg.ellipse(cx, cy + r * 0.35, r * 2.3, r * 0.65)
        svg.circle(cx - r * 0.9, cy + r * 0.1, r * 0.75)
        svg.circle(cx + r * 0.15, cy - r * 0.3, r * 1.05)
        svg.circle(cx + r * 1.1, cy + r * 0.15, r * 0.7)


def _awning(svg, w, h, colours, stripes=12):
    top, depth = 0.0, h * 0.17
    width = w / stripes
    # Poles at both sides, behind the awning.
    for px in (w * 0.035, w * 0.965):
        svg.rect(px - 16, depth * 0.8, 32, h * 0.7, rx=16, fill=soft_fill(svg, "#fbe3c8"),
                 **soft_style("#fbe3c8", 4))
    for i in range(stripes):
        colour = colours[i % 2]
        x0 = i * width
        scallop = depth + width * 0.28
        d = (f"M{fmt(x0)},{fmt(top)} H{fmt(x0 + width)} V{fmt(depth)} "
             f"Q{fmt(x0 + width / 2)},{fmt(scallop + width * 0.22)} {fmt(x0)},{fmt(depth)} Z")
        svg.path(d, fill=soft_fill(svg, colour, 0.05, -0.05))
    edge = " ".join(f"Q{fmt(i * width + width / 2)},{fmt(depth + width * 0.5)} "
                    f"{fmt(i * width + width)},{fmt(depth)}" for i in range(stripes))
    svg.path(f"M0,{fmt(depth)} {edge}", fill="none", stroke=outline(colours[0]),
             stroke_width=5, stroke_linejoin="round", stroke_linecap="round")
    svg.rect(-10, top - 10, w + 20, h * 0.045 + 10, rx=18, fill=soft_fill(svg, colours[0], 0.06),
             **soft_style(colours[0], 5))


def _counter(svg, w, h, colour):
    top = h * 0.72
    svg.rect(-10, top, w + 20, h - top + 10, fill=svg.linear([(0, colour), (100, shade(colour, -0.08))]),
             **soft_style(colour, 5))
    # Soft vertical panels on the counter front.
    panels = 6
    pw = w / panels
    for i in range(panels):
        svg.rect(i * pw + 28, top + h * 0.07, pw - 56, h - top - h * 0.1, rx=28,
                 fill=light(colour, 0.05), stroke=shade(colour, -0.06), stroke_width=4)
    svg.rect(-10, top - h * 0.035, w + 20, h * 0.06, rx=h * 0.03,
             fill=soft_fill(svg, "#fff3e6", 0.02, -0.06), **soft_style("#f6d2b0", 5))
