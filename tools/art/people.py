"""Customers, drawn as parts that stack on one origin.

Face parts, hair and the head share one canvas (HEAD_W x HEAD_H) with the face centred in it, so
they all sit at the head's position. Parts that the game tints (head, nose, hair, hands) are drawn
in near-white with grey shading: the tint colours them. Eyes, eyebrows, mouths and clothes carry
their own colours.
"""

import math

import pieces
from pieces import WHITE, highlight, soft_fill
from svgkit import fmt, light, outline, shade, soft_style

HEAD_W, HEAD_H = 260, 300
CX, CY = HEAD_W / 2, HEAD_H / 2
FACE_RX, FACE_RY = 88, 84
BODY_W, BODY_H = 260, 220
SLEEVE_W, SLEEVE_H = 70, 120
HAND_W, HAND_H = 60, 60

TINT_BASE = "#ffffff"
TINT_SHADE = "#e9e4e2"
TINT_LINE = "#a89a96"

# Where the parts go, in world units from the body's centre (for the customer template).
LAYOUT = {"head": (0.0, 1.8), "sleeve_left": (-1.05, 0.15), "sleeve_right": (1.05, 0.15),
          "hand_left": (-1.1, -0.45), "hand_right": (1.1, -0.45)}


def tint_fill(svg):
    return svg.radial([(0, TINT_BASE), (70, TINT_BASE), (100, TINT_SHADE)], cx=45, cy=40, r=70)


def tint_style(width=4):
    return dict(stroke=TINT_LINE, stroke_width=width, stroke_linejoin="round",
                stroke_linecap="round")


# Heads -----------------------------------------------------------------------------------------

def head(svg, variant):
    rx, ry = FACE_RX, FACE_RY
    for side in (-1, 1):
        ex = CX + side * (rx - 6)
        svg.ellipse(ex, CY + 8, 20, 24, fill=tint_fill(svg), **tint_style())
        svg.ellipse(ex, CY + 8, 9, 12, fill=TINT_SHADE)
    if variant == "b":
        svg.rect(CX - rx, CY - ry, rx * 2, ry * 2, rx=rx * 0.8, fill=tint_fill(svg), **tint_style())
    elif variant == "c":
        d = (f"M{fmt(CX)},{fmt(CY - ry)} C{fmt(CX + rx * 1.1)},{fmt(CY - ry)} "
             f"{fmt(CX + rx * 1.05)},{fmt(CY + ry * 0.7)} {fmt(CX)},{fmt(CY + ry * 1.05)} "
             f"C{fmt(CX - rx * 1.05)},{fmt(CY + ry * 0.7)} {fmt(CX - rx * 1.1)},{fmt(CY - ry)} "
             f"{fmt(CX)},{fmt(CY - ry)} Z")
        svg.path(d, fill=tint_fill(svg), **tint_style())
    else:
        svg.ellipse(CX, CY, rx, ry, fill=tint_fill(svg), **tint_style())
    for side in (-1, 1):
        svg.ellipse(CX + side * 50, CY + 34, 15, 9, fill="#ffb3b3", fill_opacity=0.55)
    highlight(svg, CX - 40, CY - 46, 22, 10, angle=-25, opacity=0.6)


def hand(svg):
    w, h = svg.width, svg.height
    svg.circle(w / 2, h * 0.55, w * 0.36, fill=tint_fill(svg), **tint_style(3))
    svg.ellipse(w * 0.22, h * 0.42, w * 0.13, h * 0.18, fill=tint_fill(svg), **tint_style(3),
                transform=f"rotate(-30 {fmt(w * 0.22)} {fmt(h * 0.42)})")


# Eyes ------------------------------------------------------------------------------------------

EYE_DX, EYE_Y = 34, CY - 2
INK = "#3b2a35"


def _each_eye():
    return ((CX - EYE_DX, EYE_Y), (CX + EYE_DX, EYE_Y))


def eyes(svg, variant):
    for ex, ey in _each_eye():
        if variant == "b":
            svg.ellipse(ex, ey, 9, 13, fill=INK)
            svg.circle(ex + 3, ey - 5, 3.5, fill=WHITE)
        elif variant == "f":
            svg.circle(ex, ey, 12, fill=INK)
            svg.circle(ex + 4, ey - 4, 4, fill=WHITE)
            side = -1 if ex < CX else 1
            for k in range(3):
                a = math.radians(-150 + k * 25) if side < 0 else math.radians(-30 - k * 25)
                x0, y0 = ex + 12 * math.cos(a), ey + 12 * math.sin(a)
                svg.line(x0, y0, x0 + 7 * math.cos(a), y0 + 7 * math.sin(a), stroke=INK,
                         stroke_width=3, stroke_linecap="round")
        elif variant == "g":
            svg.ellipse(ex, ey, 14, 16, fill=WHITE, stroke=INK, stroke_width=2.5)
            svg.circle(ex, ey + 2, 10, fill="#4aa3e8")
            svg.circle(ex, ey + 2, 5, fill=INK)
            svg.circle(ex + 4, ey - 3, 3.5, fill=WHITE)
        elif variant == "i":
            svg.ellipse(ex, ey, 14, 17, fill="#6b3f2a")
            svg.ellipse(ex, ey + 3, 9, 11, fill=INK)
            svg.circle(ex + 5, ey - 6, 5, fill=WHITE)
            svg.circle(ex - 5, ey + 7, 2.5, fill=WHITE)
        else:
            svg.circle(ex, ey, 11, fill=INK)
            svg.circle(ex + 4, ey - 4, 4, fill=WHITE)


def eyes_mood(svg, mood):
    for ex, ey in _each_eye():
        side = -1 if ex < CX else 1
        if mood == "close":
            svg.path(f"M{fmt(ex - 12)},{fmt(ey)} Q{fmt(ex)},{fmt(ey + 9)} {fmt(ex + 12)},{fmt(ey)}",
                     fill="none", stroke=INK, stroke_width=4.5, stroke_linecap="round")
        elif mood == "happy":
            svg.path(f"M{fmt(ex - 12)},{fmt(ey + 4)} Q{fmt(ex)},{fmt(ey - 12)} {fmt(ex + 12)},{fmt(ey + 4)}",
                     fill="none", stroke=INK, stroke_width=5, stroke_linecap="round")
        elif mood == "worry":
            svg.circle(ex, ey + 1, 9, fill=INK)
            svg.circle(ex + 3, ey - 3, 3.5, fill=WHITE)
            svg.path(f"M{fmt(ex - 12)},{fmt(ey - 13 - 4 * side)} Q{fmt(ex)},{fmt(ey - 18)} "
                     f"{fmt(ex + 12)},{fmt(ey - 13 + 4 * side)}", fill="none", stroke=INK, stroke_width=3,
                     stroke_linecap="round")
        elif mood == "angry":
            # Lids slanting down towards the nose.
            svg.path(f"M{fmt(ex - 11)},{fmt(ey - 2 + 5 * side)} L{fmt(ex + 11)},{fmt(ey - 2 - 5 * side)} "
                     f"Q{fmt(ex + 11)},{fmt(ey + 12)} {fmt(ex)},{fmt(ey + 12)} "
                     f"Q{fmt(ex - 11)},{fmt(ey + 12)} {fmt(ex - 11)},{fmt(ey - 2 + 5 * side)} Z", fill=INK)
            if side > 0:
                _anger_mark(svg, CX + 64, CY - 22)
    if mood == "worry":
        svg.path(f"M{fmt(CX + 62)},{fmt(CY - 40)} Q{fmt(CX + 70)},{fmt(CY - 26)} {fmt(CX + 62)},"
                 f"{fmt(CY - 22)} Q{fmt(CX + 54)},{fmt(CY - 26)} {fmt(CX + 62)},{fmt(CY - 40)} Z",
                 fill="#8fd3ff", stroke="#4aa3e8", stroke_width=2)


def _anger_mark(svg, x, y):
    for a in (45, 135, 225, 315):
        r = math.radians(a)
        svg.path(f"M{fmt(x + 4 * math.cos(r))},{fmt(y + 4 * math.sin(r))} "
                 f"Q{fmt(x + 13 * math.cos(r + 0.5))},{fmt(y + 13 * math.sin(r + 0.5))} "
                 f"{fmt(x + 14 * math.cos(r))},{fmt(y + 14 * math.sin(r))}", fill="none",
                 stroke="#ff4d6d", stroke_width=4, stroke_linecap="round")


# Eyebrows ----------------------------------------------------------------------------------------

BROW = "#6b4a3a"
# variant: (lift of the middle, tilt, thickness, length)
BROWS = {"a": (6, 0, 5, 24), "b": (2, -3, 7, 26), "c": (9, 2, 4, 22), "d": (0, -5, 6, 24),
         "e": (5, 4, 5, 20), "g": (10, 0, 6, 26), "h": (4, -2, 3.5, 22), "i": (7, 3, 8, 22)}


def eyebrows(svg, variant):
    lift, tilt, thick, length = BROWS.get(variant, BROWS["a"])
    for ex, ey in _each_eye():
        side = -1 if ex < CX else 1
        y = ey - 26
        x0, x1 = ex - length / 2, ex + length / 2
        y0, y1 = y - tilt * side, y + tilt * side
        svg.path(f"M{fmt(x0)},{fmt(y0)} Q{fmt(ex)},{fmt(y - lift * 2)} {fmt(x1)},{fmt(y1)}",
                 fill="none", stroke=BROW, stroke_width=thick, stroke_linecap="round")


# Noses and mouths --------------------------------------------------------------------------------

NOSE_Y = CY + 22


def nose(svg, variant):
    x, y = CX, NOSE_Y
    style = tint_style(3)
    if variant == "b":
        svg.ellipse(x, y, 11, 8, fill=tint_fill(svg), **style)
    elif variant == "c":
        svg.path(f"M{fmt(x)},{fmt(y - 10)} Q{fmt(x + 12)},{fmt(y + 8)} {fmt(x)},{fmt(y + 8)} "
                 f"Q{fmt(x - 12)},{fmt(y + 8)} {fmt(x)},{fmt(y - 10)} Z", fill=tint_fill(svg), **style)
    elif variant == "d":
        svg.path(f"M{fmt(x - 3)},{fmt(y - 10)} Q{fmt(x + 12)},{fmt(y)} {fmt(x - 3)},{fmt(y + 8)}",
                 fill="none", stroke=TINT_LINE, stroke_width=4, stroke_linecap="round")
    elif variant == "e":
        svg.ellipse(x, y, 15, 9, fill=tint_fill(svg), **style)
        svg.circle(x - 5, y + 2, 2.5, fill=TINT_LINE)
        svg.circle(x + 5, y + 2, 2.5, fill=TINT_LINE)
    elif variant == "f":
        svg.circle(x - 5, y, 3, fill=TINT_LINE)
        svg.circle(x + 5, y, 3, fill=TINT_LINE)
    else:
        svg.circle(x, y, 7, fill=tint_fill(svg), **style)


MOUTH_Y = CY + 44
LIP = "#a0524a"
MOUTH_IN = "#b8475a"
TONGUE = "#ff8fa0"


def mouth(svg, variant):
    x, y = CX, MOUTH_Y
    if variant == "f":
        _open_mouth(svg, x, y, 20, 16)
    elif variant == "h":
        for side in (-1, 1):
            svg.path(f"M{fmt(x)},{fmt(y - 2)} Q{fmt(x + side * 5)},{fmt(y + 8)} {fmt(x + side * 11)},{fmt(y)}",
                     fill="none", stroke=LIP, stroke_width=4, stroke_linecap="round")
    else:
        svg.path(f"M{fmt(x - 18)},{fmt(y - 2)} Q{fmt(x)},{fmt(y + 16)} {fmt(x + 18)},{fmt(y - 2)}",
                 fill="none", stroke=LIP, stroke_width=5, stroke_linecap="round")


def _open_mouth(svg, x, y, rw, rh):
    svg.path(f"M{fmt(x - rw)},{fmt(y - 4)} Q{fmt(x)},{fmt(y - 8)} {fmt(x + rw)},{fmt(y - 4)} "
             f"Q{fmt(x + rw)},{fmt(y + rh)} {fmt(x)},{fmt(y + rh)} Q{fmt(x - rw)},{fmt(y + rh)} "
             f"{fmt(x - rw)},{fmt(y - 4)} Z", fill=MOUTH_IN, stroke=LIP, stroke_width=3.5,
             stroke_linejoin="round")
    svg.ellipse(x, y + rh * 0.62, rw * 0.5, rh * 0.3, fill=TONGUE)


def mouth_mood(svg, mood):
    x, y = CX, MOUTH_Y
    if mood == "worry":
        svg.path(f"M{fmt(x - 16)},{fmt(y + 4)} Q{fmt(x - 8)},{fmt(y - 4)} {fmt(x)},{fmt(y + 4)} "
                 f"Q{fmt(x + 8)},{fmt(y + 12)} {fmt(x + 16)},{fmt(y + 4)}", fill="none", stroke=LIP,
                 stroke_width=4.5, stroke_linecap="round")
    elif mood == "angry":
        svg.path(f"M{fmt(x - 18)},{fmt(y + 10)} Q{fmt(x)},{fmt(y - 8)} {fmt(x + 18)},{fmt(y + 10)}",
                 fill="none", stroke=LIP, stroke_width=5, stroke_linecap="round")
    elif mood == "talk_1":
        _open_mouth(svg, x, y, 12, 8)
    elif mood == "talk_2":
        _open_mouth(svg, x, y, 17, 16)
    elif mood == "talk_3":
        svg.ellipse(x, y + 4, 9, 11, fill=MOUTH_IN, stroke=LIP, stroke_width=3.5)


# Hair ------------------------------------------------------------------------------------------
# Each style is built from a cap over the head top, a fringe and extras.

HAIR_STYLES = {
    # boys
    "a": dict(fringe="scallop"), "b": dict(fringe="spikes"), "c": dict(fringe="swoop"),
    "d": dict(fringe="curls"), "e": dict(fringe="buzz"), "o": dict(fringe="quiff"),
    "p": dict(fringe="bowl"),
    # girls
    "f": dict(fringe="straight", back="long"), "g": dict(fringe="swoop", back="long"),
    "h": dict(fringe="scallop", extra="buns"), "i": dict(fringe="straight", back="ponytail"),
    "j": dict(fringe="curls", back="curly"), "k": dict(fringe="bob", back="bob"),
    "l": dict(fringe="middle", extra="braids"), "m": dict(fringe="middle", back="long"),
    "n": dict(fringe="scallop", back="long", extra="band"),
}
BACK_HAIR_IDS = [k for k, v in HAIR_STYLES.items() if "back" in v]


def _cap(svg, top_lift=14):
    rx, ry = FACE_RX + 8, FACE_RY + top_lift
    svg.path(f"M{fmt(CX - rx)},{fmt(CY - 6)} C{fmt(CX - rx)},{fmt(CY - ry * 1.3)} "
             f"{fmt(CX + rx)},{fmt(CY - ry * 1.3)} {fmt(CX + rx)},{fmt(CY - 6)} "
             f"Q{fmt(CX + rx - 10)},{fmt(CY - 30)} {fmt(CX + rx - 22)},{fmt(CY - 40)} "
             f"L{fmt(CX - rx + 22)},{fmt(CY - 40)} Q{fmt(CX - rx + 10)},{fmt(CY - 30)} "
             f"{fmt(CX - rx)},{fmt(CY - 6)} Z", fill=tint_fill(svg), **tint_style())


def _dome_back(x1, line, x0):
    """Closes a fringe along the cap's dome, from (x1, line) back to (x0, line)."""
    ry = FACE_RY + 14
    return (f" L{fmt(x1)},{fmt(line)} C{fmt(x1)},{fmt(CY - ry * 1.3)} {fmt(x0)},{fmt(CY - ry * 1.3)} "
            f"{fmt(x0)},{fmt(line)} Z")


def _fringe(svg, kind):
    top = CY - FACE_RY - 6
    line = CY - 40
    x0, x1 = CX - FACE_RX - 4, CX + FACE_RX + 4
    fill = dict(fill=tint_fill(svg), **tint_style())
    if kind == "scallop":
        n, w = 5, (x1 - x0) / 5
        d = f"M{fmt(x0)},{fmt(line)} " + " ".join(
            f"Q{fmt(x0 + w * (i + 0.5))},{fmt(line + 24)} {fmt(x0 + w * (i + 1))},{fmt(line)}" for i in range(n))
        svg.path(d + _dome_back(x1, line, x0), **fill)
    elif kind == "spikes":
        n, w = 6, (x1 - x0) / 6
        d = f"M{fmt(x0 - 6)},{fmt(line + 6)} " + " ".join(
            f"L{fmt(x0 + w * (i + 0.5))},{fmt(line - 6)} L{fmt(x0 + w * (i + 1))},{fmt(line + 12)}"
            for i in range(n))
        svg.path(d + _dome_back(x1, line, x0), **fill)
        for i in range(5):
            sx = x0 + 20 + i * (x1 - x0 - 40) / 4
            svg.path(f"M{fmt(sx - 16)},{fmt(top + 18)} L{fmt(sx)},{fmt(top - 26)} L{fmt(sx + 16)},{fmt(top + 18)} Z",
                     **fill)
    elif kind == "swoop":
        svg.path(f"M{fmt(x0)},{fmt(line + 20)} Q{fmt(CX - 30)},{fmt(line - 10)} {fmt(CX + 30)},{fmt(line + 12)} "
                 f"Q{fmt(CX + 60)},{fmt(line + 22)} {fmt(x1)},{fmt(line - 4)}" + _dome_back(x1, line - 4, x0),
                 **fill)
    elif kind == "curls":
        for i in range(7):
            svg.circle(x0 + 8 + i * (x1 - x0 - 16) / 6, line + 2 + 6 * (i % 2), 19, **fill)
        for i in range(5):
            svg.circle(x0 + 30 + i * (x1 - x0 - 60) / 4, top + 6, 22, **fill)
    elif kind == "buzz":
        svg.path(f"M{fmt(x0 + 6)},{fmt(line - 4)} Q{fmt(CX)},{fmt(line - 14)} {fmt(x1 - 6)},{fmt(line - 4)} "
                 + _dome_back(x1, line - 4, x0)[:-2] + " Z", **fill)
        svg.path(f"M{fmt(CX - 8)},{fmt(top + 4)} Q{fmt(CX + 4)},{fmt(top - 28)} {fmt(CX + 20)},{fmt(top - 18)} "
                 f"Q{fmt(CX + 6)},{fmt(top - 10)} {fmt(CX + 8)},{fmt(top + 6)} Z", **fill)
    elif kind == "quiff":
        svg.path(f"M{fmt(x0)},{fmt(line)}" + _dome_back(x1, line, x0), **fill)
        svg.path(f"M{fmt(CX - 50)},{fmt(top + 20)} Q{fmt(CX - 40)},{fmt(top - 40)} {fmt(CX + 30)},{fmt(top - 34)} "
                 f"Q{fmt(CX + 70)},{fmt(top - 26)} {fmt(CX + 50)},{fmt(top + 20)} Z", **fill)
    elif kind == "bowl":
        # A rounded bowl cut whose bangs end in soft points, with a few strands drawn in.
        n, w = 7, (x1 - x0 + 16) / 7
        bangs = " ".join(f"Q{fmt(x1 + 8 - w * (i + 0.5))},{fmt(line + 30)} {fmt(x1 + 8 - w * (i + 1))},{fmt(line + 16)}"
                         for i in range(n))
        svg.path(f"M{fmt(x0 - 8)},{fmt(line + 16)} C{fmt(x0 - 8)},{fmt(top - 70)} {fmt(x1 + 8)},{fmt(top - 70)} "
                 f"{fmt(x1 + 8)},{fmt(line + 16)} {bangs} Z", **fill)
        for dx in (-44, 0, 44):
            svg.path(f"M{fmt(CX + dx * 0.6)},{fmt(top + 2)} Q{fmt(CX + dx)},{fmt(line - 8)} {fmt(CX + dx * 1.1)},{fmt(line + 10)}",
                     fill="none", stroke=TINT_SHADE, stroke_width=4, stroke_linecap="round")
    elif kind == "straight":
        svg.path(f"M{fmt(x0)},{fmt(line + 14)} Q{fmt(CX)},{fmt(line + 20)} {fmt(x1)},{fmt(line + 14)}"
                 + _dome_back(x1, line + 14, x0), **fill)
    elif kind == "bob":
        svg.path(f"M{fmt(x0 - 16)},{fmt(CY + 40)} Q{fmt(x0 - 20)},{fmt(line)} {fmt(CX - 20)},{fmt(line + 8)} "
                 f"Q{fmt(CX + 40)},{fmt(line + 14)} {fmt(x1 + 4)},{fmt(line)} "
                 f"Q{fmt(x1 + 20)},{fmt(CY)} {fmt(x1 + 16)},{fmt(CY + 40)} "
                 f"Q{fmt(x1 + 30)},{fmt(top - 60)} {fmt(CX)},{fmt(top - 20)} "
                 f"Q{fmt(x0 - 30)},{fmt(top - 60)} {fmt(x0 - 16)},{fmt(CY + 40)} Z", **fill)
    elif kind == "middle":
        # Two locks parted in the middle, each closed along the dome so no corner sticks out.
        for side in (-1, 1):
            edge = x0 if side < 0 else x1
            svg.path(f"M{fmt(CX)},{fmt(top + 4)} Q{fmt(CX + side * 40)},{fmt(line - 6)} "
                     f"{fmt(edge + side * 4)},{fmt(CY + 10)} Q{fmt(edge + side * 10)},{fmt(CY - 64)} "
                     f"{fmt(CX + side * 52)},{fmt(top - 2)} Q{fmt(CX + side * 22)},{fmt(top - 8)} "
                     f"{fmt(CX)},{fmt(top + 4)} Z", **fill)


def _extras(svg, kind):
    fill = dict(fill=tint_fill(svg), **tint_style())
    top = CY - FACE_RY - 6
    if kind == "buns":
        for side in (-1, 1):
            svg.circle(CX + side * 74, top + 4, 30, **fill)
    elif kind == "braids":
        for side in (-1, 1):
            x = CX + side * (FACE_RX + 8)
            for k in range(4):
                svg.ellipse(x, CY + 6 + k * 26, 15, 16, **fill)
    elif kind == "band":
        svg.path(f"M{fmt(CX - FACE_RX + 4)},{fmt(top + 26)} Q{fmt(CX)},{fmt(top - 16)} "
                 f"{fmt(CX + FACE_RX - 4)},{fmt(top + 26)}", fill="none", stroke=TINT_SHADE,
                 stroke_width=12, stroke_linecap="round")


def hair_front(svg, variant):
    style = HAIR_STYLES.get(variant, HAIR_STYLES["a"])
    if style["fringe"] not in ("bowl", "bob"):
        _cap(svg)
    _fringe(svg, style["fringe"])
    _extras(svg, style.get("extra"))
    highlight(svg, CX - 30, CY - FACE_RY + 4, 26, 8, angle=-15, opacity=0.6)


def hair_back(svg, variant):
    """The part of the hair behind the head: long hair, a ponytail, curls or a bob."""
    kind = HAIR_STYLES.get(variant, {}).get("back", "long")
    fill = dict(fill=tint_fill(svg), **tint_style())
    if kind == "ponytail":
        svg.path(f"M{fmt(CX + 60)},{fmt(CY - 60)} Q{fmt(CX + 140)},{fmt(CY - 40)} {fmt(CX + 110)},{fmt(CY + 90)} "
                 f"Q{fmt(CX + 96)},{fmt(CY + 20)} {fmt(CX + 50)},{fmt(CY - 20)} Z", **fill)
        return
    if kind == "curly":
        for side in (-1, 1):
            for k in range(4):
                svg.circle(CX + side * (FACE_RX + 10 - k * 3), CY - 20 + k * 42, 30, **fill)
    bottom = CY + (60 if kind == "bob" else 128)
    svg.path(f"M{fmt(CX - FACE_RX - 14)},{fmt(bottom)} Q{fmt(CX - FACE_RX - 24)},{fmt(CY - FACE_RY - 30)} "
             f"{fmt(CX)},{fmt(CY - FACE_RY - 20)} Q{fmt(CX + FACE_RX + 24)},{fmt(CY - FACE_RY - 30)} "
             f"{fmt(CX + FACE_RX + 14)},{fmt(bottom)} Q{fmt(CX)},{fmt(bottom + 18)} "
             f"{fmt(CX - FACE_RX - 14)},{fmt(bottom)} Z", **fill)


# Clothes ---------------------------------------------------------------------------------------

CLOTHES = {
    "a": dict(colour="#5ec8ff", pattern="stripe"), "b": dict(colour="#ff8fb8", pattern="collar"),
    "c": dict(colour="#7be07b", pattern="pocket"), "d": dict(colour="#ffb35e", pattern="straps"),
    "e": dict(colour="#ff6f6f", pattern="star"), "g": dict(colour="#b58cff", pattern="dots"),
}


def cloth(svg, variant):
    look = CLOTHES.get(variant, CLOTHES["a"])
    c = look["colour"]
    w, h = svg.width, svg.height
    d = (f"M{fmt(w * 0.36)},{fmt(h * 0.04)} Q{fmt(w * 0.5)},{fmt(h * 0.14)} {fmt(w * 0.64)},{fmt(h * 0.04)} "
         f"Q{fmt(w * 0.86)},{fmt(h * 0.06)} {fmt(w * 0.9)},{fmt(h * 0.3)} L{fmt(w * 0.94)},{fmt(h * 0.97)} "
         f"H{fmt(w * 0.06)} L{fmt(w * 0.1)},{fmt(h * 0.3)} Q{fmt(w * 0.14)},{fmt(h * 0.06)} "
         f"{fmt(w * 0.36)},{fmt(h * 0.04)} Z")
    svg.path(d, fill=soft_fill(svg, c, 0.1), **soft_style(c, 4))
    pattern = look["pattern"]
    dark, pale = shade(c, -0.12), light(c, 0.18)
    if pattern == "stripe":
        for y in (0.45, 0.65, 0.85):
            svg.rect(w * 0.08, h * y, w * 0.84, h * 0.08, fill=pale)
    elif pattern == "collar":
        for side in (-1, 1):
            svg.path(f"M{fmt(w * 0.5)},{fmt(h * 0.12)} L{fmt(w * (0.5 + side * 0.2))},{fmt(h * 0.06)} "
                     f"Q{fmt(w * (0.5 + side * 0.2))},{fmt(h * 0.26)} {fmt(w * 0.5)},{fmt(h * 0.2)} Z",
                     fill=WHITE, **soft_style("#f0e0e8", 2.5))
        for y in (0.4, 0.6, 0.8):
            svg.circle(w * 0.5, h * y, 6, fill=WHITE, stroke=dark, stroke_width=2)
    elif pattern == "pocket":
        svg.rect(w * 0.3, h * 0.58, w * 0.4, h * 0.24, rx=18, fill=dark, stroke=outline(c), stroke_width=3)
        svg.path(f"M{fmt(w * 0.44)},{fmt(h * 0.1)} L{fmt(w * 0.42)},{fmt(h * 0.36)}", stroke=WHITE,
                 stroke_width=4, stroke_linecap="round", fill="none")
        svg.path(f"M{fmt(w * 0.56)},{fmt(h * 0.1)} L{fmt(w * 0.58)},{fmt(h * 0.36)}", stroke=WHITE,
                 stroke_width=4, stroke_linecap="round", fill="none")
    elif pattern == "straps":
        denim = "#5b8fd9"
        svg.rect(w * 0.2, h * 0.5, w * 0.6, h * 0.47, rx=14, fill=soft_fill(svg, denim), **soft_style(denim, 3))
        for side in (-1, 1):
            x = w * (0.5 + side * 0.18)
            svg.line(x, h * 0.08, x, h * 0.52, stroke=denim, stroke_width=12, stroke_linecap="round")
            svg.circle(x, h * 0.5, 6, fill="#ffd23f")
    elif pattern == "star":
        from svgkit import star_points, rounded_polygon_path
        pts = star_points(w * 0.5, h * 0.55, 34, 16, 5, -90)
        svg.path(rounded_polygon_path(pts, 4), fill="#ffe680", **soft_style("#ffe680", 3))
    elif pattern == "dots":
        for i in range(12):
            svg.circle(w * (0.2 + 0.2 * (i % 4) + 0.1 * ((i // 4) % 2)), h * (0.35 + 0.2 * (i // 4)), 8, fill=pale)
    highlight(svg, w * 0.3, h * 0.2, w * 0.08, h * 0.03, opacity=0.4)


def cloth_sleeve(svg, variant):
    """A sleeve drawn over the hand's wrist: the arm from the shoulder down."""
    c = CLOTHES.get(variant, CLOTHES["a"])["colour"]
    w, h = svg.width, svg.height
    svg.rect(w * 0.14, 3, w * 0.72, h - 6, rx=w * 0.34, fill=soft_fill(svg, c, 0.08), **soft_style(c, 4))
    svg.rect(w * 0.14, h * 0.78, w * 0.72, h * 0.2, rx=w * 0.1, fill=shade(c, -0.1), **soft_style(c, 3))


# The stand's counter -----------------------------------------------------------------------------
# The front of the counter of the kitchen background (bg/game, 1920 x 1080), drawn again on its
# own so that customers stand behind it: its bottom edge is the background's bottom edge.
STAND_W, STAND_H = 1920, 1080
COUNTER_FRONT_H = 360


def counter_front(svg):
    with svg.group(transform=f"translate(0,{fmt(svg.height - STAND_H)})"):
        pieces._counter(svg, STAND_W, STAND_H, "#ffb27a")
