"""Finds sprites that draw past their view box, where the reader cuts them off flat.

`python3 tools/art/viewbox.py [FILE_OR_FOLDER...]` (default: assets/sprites) prints each shape
that reaches outside its picture's view box, with how far, and exits 1 when there is one.
Bounds are those of the geometry with half the stroke width around it, through every transform;
curves and arcs are measured along their length, not by their control points.

Backgrounds that are meant to run off the edge of the picture (a sky, a floor) are listed in
BLEEDS; everything else must stay inside.
"""

import math
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

# Pictures whose shapes run off the edges on purpose: full-screen backgrounds and flat tiles.
BLEEDS = ("bg/", "showcase/background", "ui/white", "characters/counter_front")
# How far past the edge a shape may reach before it shows as cut (user units, an anti-aliased
# pixel's worth).
TOLERANCE = 0.5

_NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def _numbers(text):
    return [float(n) for n in _NUMBER.findall(text or "")]


# Affine matrices are (a, b, c, d, e, f): x' = a x + c y + e, y' = b x + d y + f.
IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def _multiply(m, n):
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2, a * e2 + c * f2 + e,
            b * e2 + d * f2 + f)


def parse_transform(text):
    m = IDENTITY
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", text or ""):
        v = _numbers(args)
        if name == "translate":
            step = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            step = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            r = math.radians(v[0])
            cx, cy = (v[1], v[2]) if len(v) > 2 else (0, 0)
            cos, sin = math.cos(r), math.sin(r)
            step = (cos, sin, -sin, cos, cx - cos * cx + sin * cy, cy - sin * cx - cos * cy)
        elif name == "matrix":
            step = tuple(v[:6])
        else:
            raise ValueError(f"unknown transform {name}")
        m = _multiply(m, step)
    return m


def _apply(m, x, y):
    a, b, c, d, e, f = m
    return a * x + c * y + e, b * x + d * y + f


def _bezier(points, t):
    while len(points) > 1:
        points = [(p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t) for p, q in zip(points, points[1:])]
    return points[0]


def _arc_points(p0, rx, ry, phi, large, sweep, p1, steps=48):
    """Points along an SVG elliptical arc (endpoint form converted to centre form)."""
    if rx == 0 or ry == 0 or p0 == p1:
        return [p1]
    rx, ry = abs(rx), abs(ry)
    cos, sin = math.cos(math.radians(phi)), math.sin(math.radians(phi))
    dx, dy = (p0[0] - p1[0]) / 2, (p0[1] - p1[1]) / 2
    x1, y1 = cos * dx + sin * dy, -sin * dx + cos * dy
    scale = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry)
    if scale > 1:
        rx, ry = rx * math.sqrt(scale), ry * math.sqrt(scale)
    num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1
    den = rx * rx * y1 * y1 + ry * ry * x1 * x1
    k = math.sqrt(max(0.0, num / den)) * (-1 if large == sweep else 1)
    cx1, cy1 = k * rx * y1 / ry, -k * ry * x1 / rx
    cx = cos * cx1 - sin * cy1 + (p0[0] + p1[0]) / 2
    cy = sin * cx1 + cos * cy1 + (p0[1] + p1[1]) / 2
    start = math.atan2((y1 - cy1) / ry, (x1 - cx1) / rx)
    end = math.atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx)
    delta = end - start
    if sweep and delta < 0:
        delta += 2 * math.pi
    elif not sweep and delta > 0:
        delta -= 2 * math.pi
    out = []
    for i in range(1, steps + 1):
        a = start + delta * i / steps
        ex, ey = rx * math.cos(a), ry * math.sin(a)
        out.append((cos * ex - sin * ey + cx, sin * ex + cos * ey + cy))
    return out


def path_points(d, steps=48):
    """Points along a path's outline, in its own coordinates."""
    tokens = re.findall(r"[A-Za-z]|" + _NUMBER.pattern, d)
    out, pos, start, i, command = [], (0.0, 0.0), (0.0, 0.0), 0, None
    last_control = None
    while i < len(tokens):
        if tokens[i].isalpha():
            command = tokens[i]
            i += 1
            if command in "Zz":
                pos = start
                out.append(pos)
                continue
        rel = command.islower()
        op = command.upper()
        count = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7}[op]
        v = [float(t) for t in tokens[i:i + count]]
        i += count
        ox, oy = pos if rel else (0.0, 0.0)
        if op in "ML":
            pos = (ox + v[0], oy + v[1])
            out.append(pos)
            if op == "M":
                start = pos
                command = "l" if rel else "L"
        elif op == "H":
            pos = ((pos[0] if rel else 0) + v[0], pos[1])
            out.append(pos)
        elif op == "V":
            pos = (pos[0], (pos[1] if rel else 0) + v[0])
            out.append(pos)
        elif op in "CQST":
            if op == "C":
                controls = [(ox + v[0], oy + v[1]), (ox + v[2], oy + v[3])]
                end = (ox + v[4], oy + v[5])
            elif op == "Q":
                controls = [(ox + v[0], oy + v[1])]
                end = (ox + v[2], oy + v[3])
            else:
                mirrored = last_control or pos
                reflected = (2 * pos[0] - mirrored[0], 2 * pos[1] - mirrored[1])
                if op == "S":
                    controls = [reflected, (ox + v[0], oy + v[1])]
                    end = (ox + v[2], oy + v[3])
                else:
                    controls = [reflected]
                    end = (ox + v[0], oy + v[1])
            curve = [pos] + controls + [end]
            out.extend(_bezier(curve, k / steps) for k in range(1, steps + 1))
            pos, last_control = end, controls[-1]
            continue
        elif op == "A":
            end = (ox + v[5], oy + v[6])
            out.extend(_arc_points(pos, v[0], v[1], v[2], int(v[3]), int(v[4]), end, steps))
            pos = end
        last_control = None
    return out


def _ellipse_bounds(m, cx, cy, rx, ry):
    a, b, c, d, _, _ = m
    x, y = _apply(m, cx, cy)
    hw, hh = math.hypot(a * rx, c * ry), math.hypot(b * rx, d * ry)
    return (x - hw, y - hh, x + hw, y + hh)


def _points_bounds(m, pts, pad):
    moved = [_apply(m, x, y) for x, y in pts]
    xs, ys = [p[0] for p in moved], [p[1] for p in moved]
    return (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad)


def shape_bounds(tag, attrs, m, stroke_width):
    """The box a shape covers on its picture, stroke included, or None when it draws nothing."""
    g = lambda name: float(attrs.get(name, 0) or 0)  # noqa: E731
    half = stroke_width / 2
    scale = math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))
    if tag == "circle":
        return _ellipse_bounds(m, g("cx"), g("cy"), g("r") + half, g("r") + half)
    if tag == "ellipse":
        return _ellipse_bounds(m, g("cx"), g("cy"), g("rx") + half, g("ry") + half)
    if tag == "rect":
        # A rounded rectangle is its inner rectangle grown by the corner ellipse.
        w, h = g("width"), g("height")
        rx = min(g("rx") or g("ry"), w / 2)
        ry = min(g("ry") or rx, h / 2)
        x0, y0, x1, y1 = g("x") + rx, g("y") + ry, g("x") + w - rx, g("y") + h - ry
        corners = [_ellipse_bounds(m, x, y, rx + half, ry + half) for x in (x0, x1) for y in (y0, y1)]
        return (min(c[0] for c in corners), min(c[1] for c in corners), max(c[2] for c in corners),
                max(c[3] for c in corners))
    if tag == "line":
        return _points_bounds(m, [(g("x1"), g("y1")), (g("x2"), g("y2"))], half * scale)
    if tag in ("polygon", "polyline"):
        v = _numbers(attrs.get("points"))
        return _points_bounds(m, list(zip(v[0::2], v[1::2])), half * scale)
    if tag == "path":
        pts = path_points(attrs.get("d", ""))
        return _points_bounds(m, pts, half * scale) if pts else None
    return None


def _local(tag):
    return tag.rsplit("}", 1)[-1]


def overflows(text):
    """(shape, how far past the edge) for every shape of an SVG document that leaves its view box."""
    root = ET.fromstring(text)
    box = _numbers(root.get("viewBox")) or [0, 0, _numbers(root.get("width"))[0], _numbers(root.get("height"))[0]]
    left, top, right, bottom = box[0], box[1], box[0] + box[2], box[1] + box[3]
    found = []

    def visit(node, m, stroke, stroke_width):
        tag = _local(node.tag)
        if tag in ("defs", "linearGradient", "radialGradient", "stop"):
            return
        m = _multiply(m, parse_transform(node.get("transform")))
        stroke = node.get("stroke", stroke)
        stroke_width = float(node.get("stroke-width", stroke_width))
        bounds = shape_bounds(tag, node.attrib, m, stroke_width if stroke not in (None, "none") else 0)
        if bounds:
            past = max(left - bounds[0], top - bounds[1], bounds[2] - right, bounds[3] - bottom)
            if past > TOLERANCE:
                found.append((tag, past))
        for child in node:
            visit(child, m, stroke, stroke_width)

    visit(root, IDENTITY, None, 1.0)
    return found


def sprite_name(path):
    parts = Path(path).with_suffix("").parts
    return "/".join(parts[parts.index("sprites") + 1:]) if "sprites" in parts else Path(path).stem


def check(paths):
    failures = 0
    for path in paths:
        name = sprite_name(path)
        if any(name.startswith(prefix) for prefix in BLEEDS):
            continue
        for tag, past in overflows(Path(path).read_text()):
            print(f"{path}: a {tag} reaches {past:.1f} past the view box")
            failures += 1
    return failures


def main(argv):
    roots = [Path(a) for a in argv] or [Path(__file__).resolve().parents[2] / "assets" / "sprites"]
    files = sorted(f for r in roots for f in ([r] if r.is_file() else r.rglob("*.svg")))
    failures = check(files)
    if failures:
        print(f"viewbox: {failures} shapes drawn past their view box", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
