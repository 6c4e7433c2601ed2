"""Small SVG writer for the game's sprites.

Only what the game's SVG reader draws well is offered: paths and basic shapes, linear and radial
gradients in percentages, strokes with round joins, transforms and opacity. Gradients always sit
in <defs> ahead of the shapes that use them.
"""

import colorsys
import math


def _hex_to_rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def _rgb_to_hex(rgb):
    return "#" + "".join(f"{round(max(0.0, min(1.0, c)) * 255):02x}" for c in rgb)


def mix(a, b, t):
    """The colour a fraction t of the way from a to b."""
    ra, rb = _hex_to_rgb(a), _hex_to_rgb(b)
    return _rgb_to_hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def shade(colour, lightness=0.0, saturation=0.0):
    """Moves a colour's lightness and saturation by the given amounts (-1..1)."""
    h, l, s = colorsys.rgb_to_hls(*_hex_to_rgb(colour))
    l = max(0.0, min(1.0, l + lightness))
    s = max(0.0, min(1.0, s + saturation))
    return _rgb_to_hex(colorsys.hls_to_rgb(h, l, s))


def outline(colour):
    """The soft outline of a fill: the same hue, darker and a little richer."""
    return mix(shade(colour, -0.3, -0.2), "#6b3a3a", 0.18)


def light(colour, amount=0.14):
    return shade(colour, amount)


def fmt(value):
    if isinstance(value, float):
        text = f"{value:.2f}".rstrip("0").rstrip(".")
        return text if text not in ("-0", "") else "0"
    return str(value)


def points(pts):
    return " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in pts)


class Svg:
    """One SVG document of a fixed pixel size (100 px per world unit)."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self._defs, self._body, self._ids = [], [], 0
        self._stack = [self._body]

    def _next_id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    @staticmethod
    def _attrs(attrs):
        parts = []
        for name, value in attrs.items():
            if value is None:
                continue
            name = name.rstrip("_").replace("_", "-")
            parts.append(f'{name}="{fmt(value)}"')
        return " ".join(parts)

    def _stops(self, stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else None
            extra = f' stop-opacity="{fmt(float(opacity))}"' if opacity is not None else ""
            out.append(f'<stop offset="{fmt(float(offset))}%" stop-color="{colour}"{extra}/>')
        return "".join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=100):
        """A bounding-box linear gradient; stops are (percent, colour[, opacity])."""
        gid = self._next_id("g")
        self._defs.append(
            f'<linearGradient id="{gid}" x1="{fmt(x1)}%" y1="{fmt(y1)}%" x2="{fmt(x2)}%" '
            f'y2="{fmt(y2)}%">{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=50, cy=50, r=50, fx=None, fy=None):
        """A bounding-box radial gradient; stops are (percent, colour[, opacity])."""
        gid = self._next_id("g")
        focus = ""
        if fx is not None:
            focus = f' fx="{fmt(fx)}%" fy="{fmt(fy)}%"'
        self._defs.append(
            f'<radialGradient id="{gid}" cx="{fmt(cx)}%" cy="{fmt(cy)}%" r="{fmt(r)}%"{focus}>'
            f'{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def radial_user(self, stops, cx, cy, r):
        """A radial gradient in pixels, for shapes spread over the whole picture."""
        gid = self._next_id("g")
        self._defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{fmt(cx)}" '
            f'cy="{fmt(cy)}" r="{fmt(r)}">{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def add(self, tag, **attrs):
        self._stack[-1].append(f"<{tag} {self._attrs(attrs)}/>")

    def group(self, **attrs):
        """Context manager: shapes added inside land in a <g> with these attributes."""
        svg = self

        class _Group:
            def __enter__(self):
                svg._stack.append([])

            def __exit__(self, *exc):
                inner = svg._stack.pop()
                svg._stack[-1].append(f"<g {svg._attrs(attrs)}>" + "".join(inner) + "</g>")

        return _Group()

    # Shapes -------------------------------------------------------------------------------

    def path(self, d, **attrs):
        self.add("path", d=d, **attrs)

    def circle(self, cx, cy, r, **attrs):
        self.add("circle", cx=cx, cy=cy, r=r, **attrs)

    def ellipse(self, cx, cy, rx, ry, **attrs):
        self.add("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **attrs)

    def rect(self, x, y, w, h, rx=0, **attrs):
        self.add("rect", x=x, y=y, width=w, height=h, rx=rx or None, **attrs)

    def polygon(self, pts, **attrs):
        self.add("polygon", points=points(pts), **attrs)

    def line(self, x1, y1, x2, y2, **attrs):
        self.add("line", x1=x1, y1=y1, x2=x2, y2=y2, **attrs)

    def polyline(self, pts, **attrs):
        self.add("polyline", points=points(pts), fill="none", **attrs)

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">')
        defs = "<defs>" + "".join(self._defs) + "</defs>" if self._defs else ""
        return head + defs + "\n" + "\n".join(self._body) + "\n</svg>\n"


# Geometry helpers ---------------------------------------------------------------------------

def soft_style(colour, width=4.0):
    """Stroke attributes of a soft outline."""
    return dict(stroke=outline(colour), stroke_width=width, stroke_linejoin="round",
                stroke_linecap="round")


def clip_segment(poly, p0, p1):
    """Clips the segment p0-p1 to a convex polygon (counter-clockwise or clockwise); None if out."""
    t0, t1 = 0.0, 1.0
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    n = len(poly)
    area = sum(poly[i][0] * poly[(i + 1) % n][1] - poly[(i + 1) % n][0] * poly[i][1]
               for i in range(n))
    sign = 1.0 if area > 0 else -1.0
    for i in range(n):
        ax, ay = poly[i]
        bx, by = poly[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        # inside when cross(edge, point - a) has the polygon's winding sign
        num = sign * (ex * (p0[1] - ay) - ey * (p0[0] - ax))
        den = sign * (ex * dy - ey * dx)
        if abs(den) < 1e-9:
            if num < 0:
                return None
            continue
        t = -num / den
        if den > 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return None
    return ((p0[0] + dx * t0, p0[1] + dy * t0), (p0[0] + dx * t1, p0[1] + dy * t1))


def star_points(cx, cy, outer, inner, count=5, rotation=-90.0):
    pts = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180.0 / count)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_polygon_path(pts, radius):
    """A closed path through the polygon's corners, each corner rounded by a quadratic curve."""
    n = len(pts)
    d = []
    for i in range(n):
        prev, cur, nxt = pts[i - 1], pts[i], pts[(i + 1) % n]
        a = _towards(cur, prev, radius)
        b = _towards(cur, nxt, radius)
        d.append(("M" if i == 0 else "L") + f"{fmt(a[0])},{fmt(a[1])}")
        d.append(f"Q{fmt(cur[0])},{fmt(cur[1])} {fmt(b[0])},{fmt(b[1])}")
    return " ".join(d) + " Z"


def _towards(p, q, dist):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy) or 1.0
    dist = min(dist, length / 2.0)
    return (p[0] + dx / length * dist, p[1] + dy / length * dist)


def pill_path(x, y, w, h):
    """A stadium (fully rounded rectangle) as a path."""
    r = min(w, h) / 2.0
    return (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} A{fmt(r)},{fmt(r)} 0 0 1 "
            f"{fmt(x + w - r)},{fmt(y + h)} H{fmt(x + r)} A{fmt(r)},{fmt(r)} 0 0 1 "
            f"{fmt(x + r)},{fmt(y)} Z")
