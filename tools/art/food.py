"""The food and the kitchen: cones, scoops, toppings, flavour tubs, milkshakes, cupcakes and the
machines that make them. Each drawing takes the ingredient's upgrade level: a higher level adds
garnish, so an upgrade shows on the counter and in the order bubbles."""

import math
import random
import zlib

from pieces import (WAFFLE, WHITE, draw_cherry, draw_cone, draw_scoop, draw_sparkle, glossy_fill,
                    highlight, scoop_path, scoop_pattern, soft_fill, SPRINKLE_COLOURS)
from svgkit import fmt, light, mix, outline, pill_path, rounded_polygon_path, shade, soft_style

# Looks by keyword: an id containing the keyword takes its colour and its bits. Ids without a
# known keyword get a pastel colour of their own, derived from the id.
FLAVOUR_LOOKS = [
    ("choco", "#9a6243", "chunks"), ("vanilla", "#fff0c2", "dots"),
    ("straw", "#ff9dbb", "hearts"), ("mint", "#a6ecc9", "stripes"),
    ("blue", "#a9b9ff", "swirl"), ("banana", "#ffe680", "zigzag"),
    ("lemon", "#fff27a", "specks"), ("orange", "#ffb36b", "specks"),
    ("grape", "#c9a0ff", "seeds"), ("caramel", "#e0a35e", "specks"),
    ("pistachio", "#c6e58f", "chips"), ("bubble", "#8fe3ff", "seeds"),
    ("cookie", "#e2cdb1", "chips"), ("melon", "#b8f0a0", "seeds"),
    ("peach", "#ffc4a0", "specks"), ("coconut", "#fbfbf4", "specks"),
]

PASTELS = ["#ffb3c7", "#b3e5ff", "#c9f2b3", "#ffe0a3", "#dcc4ff", "#a8f0e0", "#ffc9a8"]


def flavour_look(fid):
    for key, colour, bits in FLAVOUR_LOOKS:
        if key in fid:
            return colour, bits
    return PASTELS[zlib.crc32(fid.encode()) % len(PASTELS)], "specks"


def sauce_for(colour):
    """A drizzle that shows on the scoop: chocolate on light scoops, strawberry on dark ones."""
    h_light = sum(int(colour[i:i + 2], 16) for i in (1, 3, 5)) / 3
    return "#7a4630" if h_light > 150 else "#ff7aa6"


# Layout of the stacking sprites (pixels, 100 per unit). A scoop's picture is centred 0.1 above
# the top of its dome, so a stack whose pivots stand 0.8 apart overlaps by the skirt, and a topping
# placed at the top scoop's pivot sits on the dome.
SCOOP_W, SCOOP_H = 150, 260
SCOOP_BOX_H = 125
SCOOP_TOP_BELOW_PIVOT = 10
CONE_W, CONE_H = 120, 170


def scoop_box():
    cy = SCOOP_H / 2
    top = cy + SCOOP_TOP_BELOW_PIVOT - SCOOP_BOX_H * 0.05
    return 0, top, SCOOP_W, SCOOP_BOX_H


def game_scoop(svg, fid, level):
    colour, bits = flavour_look(fid)
    x, y, w, h = scoop_box()
    draw_scoop(svg, x, y, w, h, colour, bits, seed=zlib.crc32(fid.encode()) & 0xff)
    garnish_scoop(svg, x, y, w, h, colour, level)


def _split_cubic(p, t):
    """The two halves of the cubic p (four points) split at t."""
    lerp = lambda a, b: (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)  # noqa: E731
    ab, bc, cd = lerp(p[0], p[1]), lerp(p[1], p[2]), lerp(p[2], p[3])
    abc, bcd = lerp(ab, bc), lerp(bc, cd)
    mid = lerp(abc, bcd)
    return (p[0], ab, abc, mid), (mid, bcd, cd, p[3])


def sauce_cap_path(x, y, w, h):
    """Sauce poured over the top of a scoop: it follows the dome, its lower edge runs in drips."""
    inset = 3
    left = ((x + w * 0.08, y + h * 0.7), (x + w * 0.03, y + h * 0.22), (x + w * 0.28, y + h * 0.05),
            (x + w * 0.5, y + h * 0.05))
    right = ((x + w * 0.5, y + h * 0.05), (x + w * 0.72, y + h * 0.05), (x + w * 0.97, y + h * 0.22),
             (x + w * 0.92, y + h * 0.7))
    _, a = _split_cubic(left, 0.45)
    b, _ = _split_cubic(right, 0.55)
    pts = lambda c: " ".join(f"{fmt(px)},{fmt(py + inset)}" for px, py in c[1:])  # noqa: E731
    d = [f"M{fmt(a[0][0] + inset)},{fmt(a[0][1])}", f"C{pts(a)}", f"C{pts(b)}"]
    # Back along the lower edge, right to left: (x fraction, drop below the start height).
    edge = [(0.74, 0.1), (0.66, 0.2), (0.58, 0.08), (0.5, 0.12), (0.42, 0.07), (0.34, 0.22),
            (0.27, 0.1)]
    cx, cy = b[3][0] - inset, b[3][1] + inset
    base = a[0][1]
    for fx, drop in edge:
        nx, ny = x + w * fx, base + h * 0.04
        low = base + h * drop
        d.append(f"C{fmt(cx)},{fmt(low)} {fmt(nx)},{fmt(low)} {fmt(nx)},{fmt(ny)}")
        cx, cy = nx, ny
    d.append(f"C{fmt(cx)},{fmt(base + h * 0.12)} {fmt(a[0][0] + inset)},{fmt(base + h * 0.08)} "
             f"{fmt(a[0][0] + inset)},{fmt(base)} Z")
    return " ".join(d)


def garnish_scoop(svg, x, y, w, h, colour, level):
    if level >= 2:
        sauce = sauce_for(colour)
        svg.path(sauce_cap_path(x, y, w, h), fill=soft_fill(svg, sauce, 0.1),
                 **soft_style(sauce, 2.5))
        highlight(svg, x + w * 0.4, y + h * 0.12, w * 0.08, h * 0.025, angle=-12, opacity=0.5)
    if level >= 3:
        rng = random.Random(level * 31)
        for i in range(9):
            px = x + w * (0.24 + 0.52 * i / 8)
            py = y + h * (0.42 + 0.1 * math.sin(i * 1.7)) + rng.uniform(-3, 3)
            c = SPRINKLE_COLOURS[i % len(SPRINKLE_COLOURS)]
            svg.circle(px, py, w * 0.02, fill=c, stroke=outline(c), stroke_width=1)
    if level >= 4:
        s = w * 0.16
        with svg.group(transform=f"translate({fmt(x + w * 0.72)},{fmt(y + h * 0.04)})"):
            draw_sparkle(svg, 0, 0, s, s)
    if level >= 5:
        # The top scoop gets a heart of gold on its side.
        draw_heart(svg, x + w * 0.16, y + h * 0.5, w * 0.16, w * 0.14, "#ffd54a")


def game_cone(svg, level, w=CONE_W, h=CONE_H):
    colour = WAFFLE if level < 4 else "#f0b860"
    draw_cone(svg, 0, 0, w, h, colour)
    rim_h = h * 0.19
    if level >= 2:
        dip = "#7a4630" if level < 4 else "#ffc93c"
        d = (f"M5,{fmt(rim_h * 0.5)} Q5,3 {fmt(rim_h * 0.5 + 3)},3 H{fmt(w - rim_h * 0.5 - 3)} "
             f"Q{fmt(w - 5)},3 {fmt(w - 5)},{fmt(rim_h * 0.5)} "
             f"Q{fmt(w - 5)},{fmt(rim_h + 8)} {fmt(w * 0.82)},{fmt(rim_h + 6)} "
             f"Q{fmt(w * 0.75)},{fmt(rim_h + 16)} {fmt(w * 0.66)},{fmt(rim_h + 5)} "
             f"Q{fmt(w * 0.5)},{fmt(rim_h + 10)} {fmt(w * 0.38)},{fmt(rim_h + 5)} "
             f"Q{fmt(w * 0.3)},{fmt(rim_h + 18)} {fmt(w * 0.22)},{fmt(rim_h + 5)} "
             f"Q5,{fmt(rim_h + 8)} 5,{fmt(rim_h * 0.5)} Z")
        svg.path(d, fill=soft_fill(svg, dip, 0.1), **soft_style(dip, 3))
        highlight(svg, w * 0.3, rim_h * 0.4, w * 0.14, rim_h * 0.12, angle=0, opacity=0.5)
    if level >= 3:
        for i in range(7):
            px = w * (0.14 + 0.72 * i / 6)
            py = rim_h * (0.5 + 0.18 * math.sin(i * 2.1)) + 3
            c = SPRINKLE_COLOURS[i % len(SPRINKLE_COLOURS)]
            svg.rect(px - 5, py - 2, 10, 4, rx=2, fill=c,
                     transform=f"rotate({fmt(35 * math.sin(i * 1.3))} {fmt(px)} {fmt(py)})")
    if level >= 4:
        # A heart pressed into the waffle.
        draw_heart(svg, w * 0.4, h * 0.52, w * 0.2, w * 0.18, "#ff8fb1")
    if level >= 5:
        # The top cone wears a golden band and a twinkle.
        svg.rect(w * 0.2, h * 0.42, w * 0.6, h * 0.05, rx=h * 0.025, fill="#ffd54a",
                 stroke=outline("#ffd54a"), stroke_width=1.5)
        with svg.group(transform=f"translate({fmt(w * 0.78)},{fmt(rim_h * 0.2)})"):
            draw_sparkle(svg, 0, 0, w * 0.2, w * 0.2)


# Toppings -------------------------------------------------------------------------------------

TOPPING_W, TOPPING_H = 150, 120
CHERRY_W, CHERRY_H = 70, 100


def topping_kind(tid):
    for kind in ("cherry", "sprinkle", "choco", "wafer", "straw", "nut", "heart", "star", "cookie"):
        if kind in tid:
            return kind
    return "sprinkle"


def topping_size(tid):
    return (CHERRY_W, CHERRY_H) if topping_kind(tid) in ("cherry", "straw", "heart", "star") \
        else (TOPPING_W, TOPPING_H)


def game_topping(svg, tid, level):
    """A topping centred on its contact point with the dome it sits on (see SCOOP_* above)."""
    kind = topping_kind(tid)
    w, h = svg.width, svg.height
    if kind in ("cherry", "straw", "heart", "star"):
        sub = {"cherry": _cherry, "straw": _strawberry, "heart": _heart_topping,
               "star": _star_topping}[kind]
        sub(svg, 0, 0, w, h * 0.7)
    elif kind == "wafer":
        wafer_stick(svg, w * 0.56, h / 2 + SCOOP_TOP_BELOW_PIVOT + 14, h * 0.62, w * 0.2, 14)
    else:
        _dome_cap(svg, kind, w, h)
    for i in range(max(0, level - 1)):
        s = 18 + 4 * i
        px = [w * 0.8, w * 0.15, w * 0.6][i % 3]
        py = [h * 0.12, h * 0.3, h * 0.02][i % 3]
        with svg.group(transform=f"translate({fmt(px - s / 2)},{fmt(py)})"):
            draw_sparkle(svg, 0, 0, s, s)


def _cherry(svg, x, y, w, h):
    draw_cherry(svg, x, y, w, h)


def _strawberry(svg, x, y, w, h):
    red = "#ff4d6d"
    cx = x + w / 2
    d = (f"M{fmt(cx)},{fmt(y + h - 3)} C{fmt(x + 2)},{fmt(y + h * 0.7)} {fmt(x + 2)},{fmt(y + h * 0.3)} "
         f"{fmt(cx)},{fmt(y + h * 0.28)} C{fmt(x + w - 2)},{fmt(y + h * 0.3)} {fmt(x + w - 2)},"
         f"{fmt(y + h * 0.7)} {fmt(cx)},{fmt(y + h - 3)} Z")
    svg.path(d, fill=glossy_fill(svg, red), **soft_style(red, 3))
    for i in range(6):
        px = cx + (i % 3 - 1) * w * 0.2
        py = y + h * (0.45 + 0.17 * (i // 3))
        svg.ellipse(px, py, 2, 3, fill="#ffe680")
    leaf = "#6cc24a"
    svg.path(f"M{fmt(cx - w * 0.3)},{fmt(y + h * 0.3)} L{fmt(cx)},{fmt(y + h * 0.12)} "
             f"L{fmt(cx + w * 0.3)},{fmt(y + h * 0.3)} L{fmt(cx)},{fmt(y + h * 0.38)} Z",
             fill=leaf, **soft_style(leaf, 2.5))


def _heart_topping(svg, x, y, w, h, colour="#ff6f9c"):
    draw_heart(svg, x + 4, y + h * 0.2, w - 8, h * 0.78, colour)


def _star_topping(svg, x, y, w, h, colour="#ffc93c"):
    from pieces import draw_star
    draw_star(svg, x, y + h * 0.1, w, h * 0.9, colour)


def draw_heart(svg, x, y, w, h, colour):
    cx = x + w / 2
    d = (f"M{fmt(cx)},{fmt(y + h * 0.95)} C{fmt(x - w * 0.05)},{fmt(y + h * 0.55)} "
         f"{fmt(x + w * 0.02)},{fmt(y + h * 0.02)} {fmt(cx)},{fmt(y + h * 0.25)} "
         f"C{fmt(x + w * 0.98)},{fmt(y + h * 0.02)} {fmt(x + w * 1.05)},{fmt(y + h * 0.55)} "
         f"{fmt(cx)},{fmt(y + h * 0.95)} Z")
    svg.path(d, fill=glossy_fill(svg, colour), **soft_style(colour, 3))
    highlight(svg, x + w * 0.3, y + h * 0.3, w * 0.12, h * 0.07, angle=-40)


WAFER = "#f2c27e"


def wafer_stick(svg, cx, bottom, length, width, angle):
    """A pressed wafer standing on its end at (cx, bottom), leaning by angle degrees."""
    x, y = cx - width / 2, bottom - length
    with svg.group(transform=f"rotate({fmt(angle)} {fmt(cx)} {fmt(bottom)})"):
        svg.rect(x, y, width, length, rx=width * 0.22, fill=soft_fill(svg, WAFER, 0.08),
                 **soft_style(WAFER, 3))
        for i in range(1, 4):
            ly = y + length * i / 4
            svg.line(x + 4, ly, x + width - 4, ly, stroke=shade(WAFER, -0.14), stroke_width=2.5,
                     stroke_linecap="round")
        svg.line(cx, y + 5, cx, bottom - 5, stroke=shade(WAFER, -0.14), stroke_width=2.5,
                 stroke_linecap="round")
        svg.rect(x + width * 0.18, y + 6, width * 0.16, length * 0.5, rx=width * 0.08, fill=WHITE,
                 fill_opacity=0.45)


def _dome_cap(svg, kind, w, h):
    """Small pieces scattered over the top of a dome whose top is 10 px below the centre."""
    rng = random.Random(kind)
    top = h / 2 + SCOOP_TOP_BELOW_PIVOT - 2
    half = w * 0.36
    pieces = []
    for _ in range(600):
        if len(pieces) >= 16:
            break
        px = rng.uniform(w / 2 - half, w / 2 + half)
        rel = (px - w / 2) / half
        py = min(rng.uniform(top + 6 + 34 * rel * rel, top + 22 + 30 * rel * rel), h - 10)
        if all(math.hypot(px - qx, py - qy) > 13 for qx, qy in pieces):
            pieces.append((px, py))
    for i, (px, py) in enumerate(pieces):
        angle = rng.uniform(0, 180)
        rot = f"rotate({fmt(angle)} {fmt(px)} {fmt(py)})"
        if kind == "choco":
            c = "#6b4330"
            svg.path(f"M{fmt(px - 6)},{fmt(py + 4)} Q{fmt(px)},{fmt(py - 9)} {fmt(px + 6)},{fmt(py + 4)} Z",
                     fill=c, **soft_style(c, 1.5), transform=rot)
        elif kind == "nut":
            c = "#d9a86b"
            svg.polygon([(px - 5, py - 3), (px + 4, py - 5), (px + 6, py + 3), (px - 3, py + 5)],
                        fill=c, **soft_style(c, 1.5), transform=rot)
        elif kind in ("wafer", "cookie"):
            if i % 4:
                continue
            c = "#eab676"
            svg.rect(px - 16, py - 6, 32, 12, rx=4, fill=c, **soft_style(c, 2), transform=rot)
        else:
            c = SPRINKLE_COLOURS[i % len(SPRINKLE_COLOURS)]
            svg.rect(px - 8, py - 2.6, 16, 5.2, rx=2.6, fill=c, stroke=outline(c),
                     stroke_width=1.2, transform=rot)


# Flavour tubs and topping bowls ----------------------------------------------------------------

BOX_W, BOX_H = 180, 150
TUB = "#ffffff"


def _tub(svg, w, h, band):
    """A round tub seen a little from above; returns the rim ellipse (cx, cy, rx, ry)."""
    cx, rim_y, rx, ry = w / 2, h * 0.36, w * 0.44, h * 0.13
    body = (f"M{fmt(cx - rx)},{fmt(rim_y)} L{fmt(cx - rx * 0.84)},{fmt(h * 0.86)} "
            f"Q{fmt(cx)},{fmt(h * 0.99)} {fmt(cx + rx * 0.84)},{fmt(h * 0.86)} "
            f"L{fmt(cx + rx)},{fmt(rim_y)} Z")
    svg.path(body, fill=svg.linear([(0, "#f4f1ff"), (50, WHITE), (100, "#e6e1f5")], 0, 0, 100, 0),
             **soft_style("#d9d3ee", 4))
    band_d = (f"M{fmt(cx - rx * 0.95)},{fmt(h * 0.5)} L{fmt(cx - rx * 0.88)},{fmt(h * 0.72)} "
              f"Q{fmt(cx)},{fmt(h * 0.82)} {fmt(cx + rx * 0.88)},{fmt(h * 0.72)} "
              f"L{fmt(cx + rx * 0.95)},{fmt(h * 0.5)} Q{fmt(cx)},{fmt(h * 0.6)} "
              f"{fmt(cx - rx * 0.95)},{fmt(h * 0.5)} Z")
    svg.path(band_d, fill=soft_fill(svg, band, 0.06), stroke=outline(band), stroke_width=2.5,
             stroke_linejoin="round")
    return cx, rim_y, rx, ry


def flavour_box(svg, fid, level):
    colour, bits = flavour_look(fid)
    w, h = svg.width, svg.height
    cx, rim_y, rx, ry = _tub(svg, w, h, colour)
    svg.ellipse(cx, rim_y, rx, ry, fill=shade(colour, -0.05), **soft_style("#d9d3ee", 4))
    # The ice cream in the tub: a soft mound with a scoop mark.
    d = (f"M{fmt(cx - rx * 0.92)},{fmt(rim_y)} C{fmt(cx - rx * 0.8)},{fmt(rim_y - h * 0.2)} "
         f"{fmt(cx + rx * 0.8)},{fmt(rim_y - h * 0.22)} {fmt(cx + rx * 0.92)},{fmt(rim_y)} "
         f"Q{fmt(cx)},{fmt(rim_y + ry * 1.1)} {fmt(cx - rx * 0.92)},{fmt(rim_y)} Z")
    svg.path(d, fill=glossy_fill(svg, colour, 40, 20), **soft_style(colour, 3))
    svg.path(f"M{fmt(cx - rx * 0.35)},{fmt(rim_y - h * 0.06)} Q{fmt(cx)},{fmt(rim_y + h * 0.02)} "
             f"{fmt(cx + rx * 0.4)},{fmt(rim_y - h * 0.07)}", fill="none", stroke=outline(colour),
             stroke_width=3, stroke_linecap="round", stroke_opacity=0.45)
    highlight(svg, cx - rx * 0.4, rim_y - h * 0.1, rx * 0.2, ry * 0.3, angle=-10)
    # The flavour's marks over the mound too, squeezed to its low dome.
    mound_h = h * 0.34
    scoop_pattern(svg, cx - rx * 0.65, rim_y - h * 0.13 - mound_h * 0.2, rx * 1.3, mound_h, bits)
    # A scoop picture on the band with the flavour's own marks, so it reads without words and
    # without telling colours apart.
    draw_scoop(svg, cx - 30, h * 0.5, 60, 42, colour, bits)
    for i in range(max(0, level - 1)):
        svg.circle(cx - rx * 0.55 + i * 14, h * 0.86, 4.5, fill="#ffc93c", **soft_style("#ffc93c", 1.5))


def flavour_box_lid(svg, fid):
    """The tub closed with its lid: a flavour the level does not offer yet."""
    colour, _ = flavour_look(fid)
    w, h = svg.width, svg.height
    lid_colour = mix(colour, "#d8d8e8", 0.55)
    cx, rim_y, rx, ry = _tub(svg, w, h, lid_colour)
    svg.ellipse(cx, rim_y - 4, rx * 1.04, ry * 1.2, fill=soft_fill(svg, lid_colour, 0.08),
                **soft_style(lid_colour, 4))
    svg.ellipse(cx, rim_y - 9, rx * 0.5, ry * 0.45, fill=light(lid_colour, 0.06),
                stroke=outline(lid_colour), stroke_width=2.5)
    draw_padlock(svg, cx - 20, h * 0.5, 40, 44)


def draw_padlock(svg, x, y, w, h, colour="#ffc93c"):
    body_y = y + h * 0.42
    svg.path(f"M{fmt(x + w * 0.25)},{fmt(body_y)} V{fmt(y + h * 0.28)} "
             f"A{fmt(w * 0.25)},{fmt(w * 0.25)} 0 0 1 {fmt(x + w * 0.75)},{fmt(y + h * 0.28)} "
             f"V{fmt(body_y)}", fill="none", stroke="#9aa3b5", stroke_width=w * 0.13,
             stroke_linecap="round")
    svg.rect(x + 2, body_y, w - 4, h * 0.56, rx=w * 0.16, fill=soft_fill(svg, colour),
             **soft_style(colour, 2.5))
    svg.circle(x + w / 2, body_y + h * 0.24, w * 0.09, fill=outline(colour))


TOPPINGBOX_W, TOPPINGBOX_H = 170, 130


def _bowl(svg, w, h, tint="#d7f2ff"):
    cx, rim_y, rx, ry = w / 2, h * 0.42, w * 0.45, h * 0.12
    d = (f"M{fmt(cx - rx)},{fmt(rim_y)} Q{fmt(cx - rx)},{fmt(h * 0.96)} {fmt(cx)},{fmt(h * 0.96)} "
         f"Q{fmt(cx + rx)},{fmt(h * 0.96)} {fmt(cx + rx)},{fmt(rim_y)} Z")
    svg.path(d, fill=svg.linear([(0, tint), (100, shade(tint, -0.06))]),
             **soft_style(tint, 4))
    return cx, rim_y, rx, ry


def topping_box(svg, tid, level):
    """What a topping bowl shows once unlocked: the bowl heaped with the topping."""
    w, h = svg.width, svg.height
    cx, rim_y, rx, ry = _bowl(svg, w, h)
    kind = topping_kind(tid)
    rng = random.Random(tid)
    if kind in ("cherry", "straw", "heart", "star"):
        spots = [(-0.5, 0.02), (0.0, -0.06), (0.5, 0.02), (-0.25, -0.2), (0.25, -0.2)]
        sub = {"cherry": draw_cherry, "straw": _strawberry, "heart": _heart_topping,
               "star": _star_topping}[kind]
        for sx, sy in spots:
            px, py = cx + sx * rx - 24, max(2, rim_y + sy * h - 42)
            sub(svg, px, py, 48, 56)
    elif kind == "wafer":
        for fx, angle in ((-0.55, -22), (-0.2, -8), (0.15, 6), (0.5, 20)):
            wafer_stick(svg, cx + fx * rx, rim_y + h * 0.1, h * 0.5, w * 0.14, angle)
    else:
        heap = (f"M{fmt(cx - rx * 0.95)},{fmt(rim_y)} Q{fmt(cx)},{fmt(rim_y - h * 0.42)} "
                f"{fmt(cx + rx * 0.95)},{fmt(rim_y)} Z")
        base = {"choco": "#8a5a40", "nut": "#e8c18c", "wafer": "#f2c98a",
                "cookie": "#d9b48a"}.get(kind, "#fff4fa")
        svg.path(heap, fill=soft_fill(svg, base, 0.05), **soft_style(base, 3))
        for i in range(22):
            px = cx + rng.uniform(-0.8, 0.8) * rx
            rel = (px - cx) / rx
            py = rim_y - rng.uniform(0.02, 0.3 * (1 - rel * rel)) * h
            rot = f"rotate({fmt(rng.uniform(0, 180))} {fmt(px)} {fmt(py)})"
            if kind == "choco":
                svg.ellipse(px, py, 5, 4, fill="#5e3a28", transform=rot)
            elif kind in ("nut", "wafer", "cookie"):
                svg.rect(px - 5, py - 4, 10, 8, rx=2, fill=shade(base, -0.1), transform=rot)
            else:
                c = SPRINKLE_COLOURS[i % len(SPRINKLE_COLOURS)]
                svg.rect(px - 7, py - 2.5, 14, 5, rx=2.5, fill=c, transform=rot)
    svg.ellipse(cx, rim_y, rx, ry * 0.5, fill="none", stroke=outline("#d7f2ff"), stroke_width=3)
    svg.path(f"M{fmt(cx - rx * 0.75)},{fmt(rim_y + h * 0.12)} Q{fmt(cx - rx * 0.7)},{fmt(h * 0.8)} "
             f"{fmt(cx - rx * 0.35)},{fmt(h * 0.88)}", fill="none", stroke=WHITE, stroke_width=5,
             stroke_linecap="round", stroke_opacity=0.7)
    for i in range(max(0, level - 1)):
        svg.circle(cx + rx * 0.3 + i * 14, h * 0.8, 4.5, fill="#ffc93c", **soft_style("#ffc93c", 1.5))


def topping_box_lid(svg):
    """The closed topping bowl of a topping that is not unlocked yet."""
    w, h = svg.width, svg.height
    cx, rim_y, rx, ry = _bowl(svg, w, h, "#e3e6f0")
    lid = "#c9cde0"
    svg.path(f"M{fmt(cx - rx * 1.02)},{fmt(rim_y + 2)} Q{fmt(cx)},{fmt(rim_y - h * 0.42)} "
             f"{fmt(cx + rx * 1.02)},{fmt(rim_y + 2)} Z", fill=soft_fill(svg, lid, 0.08),
             **soft_style(lid, 4))
    svg.circle(cx, rim_y - h * 0.3, 10, fill=soft_fill(svg, lid, 0.1), **soft_style(lid, 3))
    draw_padlock(svg, cx - 18, rim_y + h * 0.06, 36, 40)


# Milkshakes ------------------------------------------------------------------------------------

SHAKE_W, SHAKE_H = 120, 190
SHAKE_PINK = "#ff9dbb"


def _glass_outline(w, h):
    """The glass: wide at the top, narrowing to a foot. Returns (path, inner fill polygon fn)."""
    top, bottom = h * 0.3, h * 0.9
    return (f"M{fmt(w * 0.1)},{fmt(top)} L{fmt(w * 0.24)},{fmt(bottom)} "
            f"Q{fmt(w * 0.5)},{fmt(bottom + 8)} {fmt(w * 0.76)},{fmt(bottom)} "
            f"L{fmt(w * 0.9)},{fmt(top)} Z"), top, bottom


def _fill_path(w, h, amount):
    top, bottom = h * 0.3, h * 0.9
    level_y = bottom - (bottom - top - 6) * amount
    t = (level_y - top) / (bottom - top)
    lx = w * (0.1 + 0.14 * t) + 5
    rx = w * (0.9 - 0.14 * t) - 5
    return (f"M{fmt(lx)},{fmt(level_y)} L{fmt(w * 0.24 + 4)},{fmt(bottom - 4)} "
            f"Q{fmt(w * 0.5)},{fmt(bottom + 3)} {fmt(w * 0.76 - 4)},{fmt(bottom - 4)} "
            f"L{fmt(rx)},{fmt(level_y)} Q{fmt(w * 0.5)},{fmt(level_y + 6)} {fmt(lx)},{fmt(level_y)} Z"), level_y


def shake_back(svg, level):
    w, h = svg.width, svg.height
    d, _, _ = _glass_outline(w, h)
    svg.path(d, fill="#e9f7ff", fill_opacity=0.75, **soft_style("#bfe6fa", 4))


def shake_fill(svg, level, amount):
    """The milkshake inside the glass, filled to `amount` (0..1); full gets the topping."""
    w, h = svg.width, svg.height
    colour = SHAKE_PINK
    d, level_y = _fill_path(w, h, amount)
    svg.path(d, fill=svg.linear([(0, light(colour, 0.08)), (100, shade(colour, -0.05))]))
    if amount >= 1.0:
        shake_top(svg, level, w, h, level_y)


def shake_top(svg, level, w, h, level_y):
    # Straw, then whipped cream and at higher levels a cherry.
    straw = "#5ec8ff"
    svg.path(f"M{fmt(w * 0.6)},{fmt(level_y + 10)} L{fmt(w * 0.72)},{fmt(h * 0.04)} "
             f"L{fmt(w * 0.86)},{fmt(h * 0.03)}", fill="none", stroke=straw, stroke_width=9,
             stroke_linecap="round", stroke_linejoin="round")
    svg.path(f"M{fmt(w * 0.6)},{fmt(level_y + 10)} L{fmt(w * 0.72)},{fmt(h * 0.04)}",
             fill="none", stroke=WHITE, stroke_width=3, stroke_dasharray="6,7", stroke_linecap="round")
    if level >= 2:
        cream = "#fffaf2"
        cy = level_y - 4
        d = (f"M{fmt(w * 0.14)},{fmt(cy + 6)} Q{fmt(w * 0.12)},{fmt(cy - 16)} {fmt(w * 0.32)},{fmt(cy - 14)} "
             f"Q{fmt(w * 0.36)},{fmt(cy - 34)} {fmt(w * 0.52)},{fmt(cy - 28)} "
             f"Q{fmt(w * 0.7)},{fmt(cy - 34)} {fmt(w * 0.7)},{fmt(cy - 14)} "
             f"Q{fmt(w * 0.9)},{fmt(cy - 16)} {fmt(w * 0.86)},{fmt(cy + 6)} Z")
        svg.path(d, fill=soft_fill(svg, cream, 0.0, -0.04), **soft_style("#f3dcc4", 3))
    if level >= 3:
        draw_cherry(svg, w * 0.36, max(level_y - 70, 6), 34, 40)
    if level >= 4:
        # Sprinkles over the cream.
        rng = random.Random(level * 7)
        for i in range(8):
            px, py = w * rng.uniform(0.22, 0.78), level_y - rng.uniform(8, 24)
            c = SPRINKLE_COLOURS[i % len(SPRINKLE_COLOURS)]
            svg.rect(px - 4, py - 1.5, 8, 3, rx=1.5, fill=c,
                     transform=f"rotate({fmt(rng.uniform(0, 180))} {fmt(px)} {fmt(py)})")
    if level >= 5:
        wafer_stick(svg, w * 0.24, level_y - 10, 44, 10, -18)
        with svg.group(transform=f"translate({fmt(w * 0.18)},{fmt(level_y - 60)})"):
            draw_sparkle(svg, 0, 0, 22, 22)


def shake_front(svg, level):
    w, h = svg.width, svg.height
    d, top, bottom = _glass_outline(w, h)
    svg.path(d, fill="none", **soft_style("#9fd6f2", 4))
    svg.ellipse(w / 2, top, w * 0.4, 6, fill="none", stroke="#9fd6f2", stroke_width=3)
    svg.path(f"M{fmt(w * 0.2)},{fmt(top + 12)} L{fmt(w * 0.29)},{fmt(bottom - 14)}", stroke=WHITE,
             stroke_width=6, stroke_linecap="round", stroke_opacity=0.75, fill="none")
    foot = "#bfe6fa"
    svg.rect(w * 0.3, bottom + 2, w * 0.4, h * 0.07, rx=h * 0.035, fill=soft_fill(svg, foot),
             **soft_style(foot, 3))
    if level >= 3:
        svg.path(f"M{fmt(w * 0.27)},{fmt(h * 0.6)} Q{fmt(w * 0.5)},{fmt(h * 0.66)} {fmt(w * 0.73)},"
                 f"{fmt(h * 0.6)}", fill="none", stroke="#ffc93c", stroke_width=4, stroke_linecap="round")


def shake_whole(svg, level):
    """The finished milkshake as one picture (order bubbles and the served flight)."""
    shake_back(svg, level)
    shake_fill(svg, level, 1.0)
    shake_front(svg, level)


def shake_flow(svg, level):
    """The pink stream pouring from the maker's nozzle into the glass."""
    w, h = svg.width, svg.height
    colour = SHAKE_PINK
    svg.rect(w * 0.3, 0, w * 0.4, h - w * 0.2, rx=w * 0.2, fill=svg.linear(
        [(0, shade(colour, -0.03)), (40, light(colour, 0.08)), (100, colour)], 0, 0, 100, 0))
    svg.circle(w / 2, h - w * 0.3, w * 0.3, fill=colour)
    svg.rect(w * 0.38, h * 0.08, w * 0.08, h * 0.6, rx=w * 0.04, fill=WHITE, fill_opacity=0.5)


MACHINE_COLOURS = ["#ff8fb8", "#7fd8c8", "#8fb8ff", "#ffc93c", "#c79bff"]


def machine_colour(level):
    return MACHINE_COLOURS[(level - 1) % len(MACHINE_COLOURS)]


def maker_back(svg, level):
    """The milkshake maker's body, drawn behind the glass that stands under its nozzle."""
    w, h = svg.width, svg.height
    c = machine_colour(level)
    # Jug on top.
    jug = "#e9f7ff"
    svg.path(f"M{fmt(w * 0.28)},{fmt(h * 0.04)} H{fmt(w * 0.72)} L{fmt(w * 0.66)},{fmt(h * 0.3)} "
             f"H{fmt(w * 0.34)} Z", fill=jug, fill_opacity=0.9, **soft_style("#bfe6fa", 4))
    svg.path(f"M{fmt(w * 0.31)},{fmt(h * 0.12)} H{fmt(w * 0.69)} L{fmt(w * 0.655)},{fmt(h * 0.28)} "
             f"H{fmt(w * 0.345)} Z", fill=SHAKE_PINK)
    highlight(svg, w * 0.4, h * 0.16, w * 0.03, h * 0.05, angle=0, opacity=0.7)
    # Body: a rounded tower with an arch where the glass stands.
    svg.rect(w * 0.1, h * 0.28, w * 0.8, h * 0.7, rx=w * 0.14, fill=soft_fill(svg, c, 0.1),
             **soft_style(c, 5))
    svg.rect(w * 0.2, h * 0.46, w * 0.6, h * 0.44, rx=w * 0.1, fill=shade(c, -0.12),
             stroke=outline(c), stroke_width=3)
    svg.rect(w * 0.16, h * 0.32, w * 0.36, h * 0.05, rx=h * 0.025, fill=WHITE, fill_opacity=0.45)
    # Buttons.
    for i, bc in enumerate(("#ffe680", "#8ff0c0", "#ffffff")):
        svg.circle(w * (0.6 + 0.1 * i), h * 0.385, w * 0.035, fill=bc, **soft_style(bc, 2))
    for i in range(level - 1):
        svg.circle(w * (0.25 + 0.08 * i), h * 0.42, w * 0.022, fill="#ffc93c")


def maker_front(svg, level):
    """The parts in front of the glass: the nozzle and the drip tray."""
    w, h = svg.width, svg.height
    c = machine_colour(level)
    chrome = "#dfe6f0"
    svg.path(f"M{fmt(w * 0.42)},{fmt(h * 0.44)} H{fmt(w * 0.58)} L{fmt(w * 0.55)},{fmt(h * 0.52)} "
             f"H{fmt(w * 0.45)} Z", fill=soft_fill(svg, chrome), **soft_style(chrome, 3))
    svg.rect(w * 0.14, h * 0.88, w * 0.72, h * 0.08, rx=h * 0.04, fill=soft_fill(svg, chrome),
             **soft_style(chrome, 3))
    svg.rect(w * 0.1, h * 0.93, w * 0.8, h * 0.06, rx=h * 0.03, fill=shade(c, -0.05),
             **soft_style(c, 3))


# Cupcakes and the oven --------------------------------------------------------------------------

CUPCAKE_W, CUPCAKE_H = 120, 130
FROSTINGS = ["#ffc1d9", "#c7f0e0", "#d9c8ff", "#fff0b3"]


def cupcake(svg, level):
    w, h = svg.width, svg.height
    liner = "#7fd0ff"
    base_top = h * 0.55
    d = (f"M{fmt(w * 0.12)},{fmt(base_top)} L{fmt(w * 0.24)},{fmt(h * 0.96)} H{fmt(w * 0.76)} "
         f"L{fmt(w * 0.88)},{fmt(base_top)} Z")
    svg.path(d, fill=soft_fill(svg, liner, 0.08), **soft_style(liner, 3.5))
    for i in range(1, 6):
        t = i / 6
        svg.line(w * (0.12 + 0.76 * t), base_top + 3, w * (0.24 + 0.52 * t), h * 0.95,
                 stroke=shade(liner, -0.1), stroke_width=3, stroke_linecap="round")
    frosting = FROSTINGS[(level - 1) % len(FROSTINGS)]
    swirl = (f"M{fmt(w * 0.06)},{fmt(base_top + 4)} Q{fmt(w * 0.02)},{fmt(h * 0.36)} {fmt(w * 0.22)},{fmt(h * 0.36)} "
             f"Q{fmt(w * 0.24)},{fmt(h * 0.16)} {fmt(w * 0.5)},{fmt(h * 0.14)} "
             f"Q{fmt(w * 0.76)},{fmt(h * 0.16)} {fmt(w * 0.78)},{fmt(h * 0.36)} "
             f"Q{fmt(w * 0.98)},{fmt(h * 0.36)} {fmt(w * 0.94)},{fmt(base_top + 4)} "
             f"Q{fmt(w * 0.5)},{fmt(base_top + 16)} {fmt(w * 0.06)},{fmt(base_top + 4)} Z")
    svg.path(swirl, fill=glossy_fill(svg, frosting, 35, 25), **soft_style(frosting, 3.5))
    svg.path(f"M{fmt(w * 0.2)},{fmt(h * 0.44)} Q{fmt(w * 0.5)},{fmt(h * 0.52)} {fmt(w * 0.8)},{fmt(h * 0.44)}",
             fill="none", stroke=outline(frosting), stroke_width=2.5, stroke_opacity=0.4,
             stroke_linecap="round")
    highlight(svg, w * 0.36, h * 0.24, w * 0.1, h * 0.04)
    if level >= 2:
        rng = random.Random(level)
        for i in range(10):
            px, py = w * rng.uniform(0.2, 0.8), h * rng.uniform(0.25, 0.45)
            c = SPRINKLE_COLOURS[i % len(SPRINKLE_COLOURS)]
            svg.rect(px - 5, py - 2, 10, 4, rx=2, fill=c,
                     transform=f"rotate({fmt(rng.uniform(0, 180))} {fmt(px)} {fmt(py)})")
    if level >= 3:
        draw_cherry(svg, w * 0.4, 2, w * 0.3, h * 0.24)
    if level >= 4:
        with svg.group(transform=f"translate({fmt(w * 0.14)},{fmt(h * 0.2)})"):
            draw_sparkle(svg, 0, 0, w * 0.16, w * 0.16)
    if level >= 5:
        _heart_topping(svg, w * 0.66, h * 0.2, w * 0.16, h * 0.14)


def cupcake_slot(svg):
    """One place on the cupcake tray: a shallow round dish."""
    w, h = svg.width, svg.height
    c = "#ffe3c2"
    svg.ellipse(w / 2, h * 0.6, w * 0.46, h * 0.3, fill=soft_fill(svg, c), **soft_style(c, 3))
    svg.ellipse(w / 2, h * 0.55, w * 0.34, h * 0.17, fill=shade(c, -0.06))


OVEN_W, OVEN_H = 300, 260


def _oven_window(svg, w, h, c):
    svg.rect(w * 0.12, h * 0.3, w * 0.76, h * 0.56, rx=w * 0.08, fill=shade(c, -0.14),
             stroke=outline(c), stroke_width=3)


def oven_body(svg, level):
    w, h = svg.width, svg.height
    c = machine_colour(level)
    svg.rect(w * 0.03, h * 0.05, w * 0.94, h * 0.9, rx=w * 0.1, fill=soft_fill(svg, c, 0.1),
             **soft_style(c, 5))
    svg.rect(w * 0.08, h * 0.08, w * 0.4, h * 0.04, rx=h * 0.02, fill=WHITE, fill_opacity=0.45)
    for i in range(3):
        kc = "#fff6e0"
        svg.circle(w * (0.22 + 0.16 * i), h * 0.18, w * 0.04, fill=kc, **soft_style(kc, 2))
    svg.rect(w * 0.68, h * 0.14, w * 0.18, h * 0.08, rx=h * 0.04, fill="#8ff0c0",
             **soft_style("#8ff0c0", 2))
    # The inside, seen when the door is open.
    svg.rect(w * 0.12, h * 0.3, w * 0.76, h * 0.56, rx=w * 0.08, fill="#5b4a5e",
             stroke=outline(c), stroke_width=3)
    svg.rect(w * 0.16, h * 0.62, w * 0.68, h * 0.03, rx=h * 0.015, fill="#9a8aa0")
    for i in range(max(0, level - 1)):
        svg.circle(w * (0.12 + 0.05 * i), h * 0.9, w * 0.015, fill="#ffc93c")
    svg.rect(w * 0.1, h * 0.95, w * 0.12, h * 0.05, rx=h * 0.02, fill=outline(c))
    svg.rect(w * 0.78, h * 0.95, w * 0.12, h * 0.05, rx=h * 0.02, fill=outline(c))


def oven_door_closed(svg, level):
    w, h = svg.width, svg.height
    c = machine_colour(level)
    door = light(c, 0.06)
    svg.rect(w * 0.1, h * 0.28, w * 0.8, h * 0.6, rx=w * 0.08, fill=soft_fill(svg, door, 0.06),
             **soft_style(c, 4))
    svg.rect(w * 0.2, h * 0.4, w * 0.6, h * 0.36, rx=w * 0.06, fill="#ffd9a0", fill_opacity=0.85,
             stroke=outline(c), stroke_width=3)
    svg.rect(w * 0.26, h * 0.44, w * 0.2, h * 0.05, rx=h * 0.025, fill=WHITE, fill_opacity=0.6)
    chrome = "#dfe6f0"
    svg.rect(w * 0.3, h * 0.31, w * 0.4, h * 0.05, rx=h * 0.025, fill=soft_fill(svg, chrome),
             **soft_style(chrome, 2))


def oven_door_open(svg, level):
    """The door folded down below the oven's mouth."""
    w, h = svg.width, svg.height
    c = machine_colour(level)
    door = light(c, 0.06)
    svg.path(f"M{fmt(w * 0.1)},{fmt(h * 0.86)} L{fmt(w * 0.02)},{fmt(h * 0.99)} H{fmt(w * 0.98)} "
             f"L{fmt(w * 0.9)},{fmt(h * 0.86)} Z", fill=soft_fill(svg, door, 0.06), **soft_style(c, 4))
    svg.path(f"M{fmt(w * 0.2)},{fmt(h * 0.885)} L{fmt(w * 0.15)},{fmt(h * 0.965)} H{fmt(w * 0.85)} "
             f"L{fmt(w * 0.8)},{fmt(h * 0.885)} Z", fill="#ffd9a0", fill_opacity=0.85)


def oven_baking(svg):
    """A warm glow over the oven window while it bakes."""
    w, h = svg.width, svg.height
    svg.rect(w * 0.2, h * 0.4, w * 0.6, h * 0.36, rx=w * 0.06,
             fill=svg.radial([(0, "#fff3b0", 0.95), (60, "#ffb347", 0.7), (100, "#ff7a59", 0.4)]))


def stack_size(scoops):
    """Pixel size of a whole ice cream with that many scoops, laid out as the game stacks them."""
    return SCOOP_W, CONE_H + 90 + 80 * (scoops - 1) + SCOOP_TOP_BELOW_PIVOT + 6


def ice_cream_stack(svg, flavours, level=1):
    """A whole ice cream drawn as the game draws an order: cone, then scoops 0.8 apart."""
    from ui import inset
    w, h = stack_size(len(flavours))
    cone_top = h - CONE_H
    inset(svg, CONE_W, CONE_H, (w - CONE_W) / 2, cone_top, 1.0, lambda s: game_cone(s, level))
    for i, fid in enumerate(flavours):
        pivot = cone_top - 90 - 80 * i
        inset(svg, SCOOP_W, SCOOP_H, 0, pivot - SCOOP_H / 2, 1.0, lambda s, f=fid: game_scoop(s, f, level))
