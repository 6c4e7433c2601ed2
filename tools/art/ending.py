"""The end screen's own pictures: the fail picture (a dropped ice cream melting into a puddle) and
the round buttons of both panels, each saying what it does with a picture alone: an arrow for the
next level, a turning arrow for another go, a house for the menu and a film with a coin for the
double-coins advert."""

from pieces import FLAVOURS, WHITE, draw_cone, draw_scoop
from svgkit import rounded_polygon_path, shade
from ui import round_button

GREEN = "#5fd68a"
ORANGE = "#ff9a4d"
BLUE = "#5eb8ff"
GOLD = "#ffc93c"
PUDDLE = "#ff9dbb"


def fail_picture(svg):
    """A cone lying on its side, its scoop fallen out and melting into a pink puddle."""
    w, h = svg.width, svg.height
    svg.ellipse(w * 0.5, h * 0.8, w * 0.42, h * 0.12, fill=PUDDLE)
    svg.ellipse(w * 0.44, h * 0.77, w * 0.22, h * 0.05, fill=WHITE, opacity=0.35)
    draw_scoop(svg, w * 0.28, h * 0.38, w * 0.36, h * 0.42, **FLAVOURS["strawberry"])
    with svg.group(transform=f"rotate(70 {w * 0.72:.1f} {h * 0.62:.1f})"):
        draw_cone(svg, w * 0.62, h * 0.38, w * 0.2, h * 0.36)
    for i, x in enumerate((0.2, 0.82)):
        svg.circle(w * x, h * (0.86 - 0.03 * i), w * 0.03, fill=PUDDLE)


def _arrow(cx, cy, r):
    return [(cx - r, cy - r * 0.35), (cx + r * 0.1, cy - r * 0.35), (cx + r * 0.1, cy - r * 0.85),
            (cx + r * 1.05, cy), (cx + r * 0.1, cy + r * 0.85), (cx + r * 0.1, cy + r * 0.35),
            (cx - r, cy + r * 0.35)]


def _with_shadow(svg, colour, pts, r):
    svg.path(rounded_polygon_path([(x, y + r * 0.08) for x, y in pts], r * 0.12), fill=shade(colour, -0.3))
    svg.path(rounded_polygon_path(pts, r * 0.12), fill=WHITE)


def btn_next(svg):
    round_button(svg, GREEN)
    r = min(svg.width, svg.height) * 0.26
    _with_shadow(svg, GREEN, _arrow(svg.width / 2, svg.height / 2, r), r)


def btn_retry(svg):
    """A nearly closed circle with an arrow head: go round again."""
    round_button(svg, ORANGE)
    cx, cy, r = svg.width / 2, svg.height / 2, min(svg.width, svg.height) * 0.22
    stroke = r * 0.38
    svg.path(f"M {cx + r:.1f} {cy:.1f} A {r:.1f} {r:.1f} 0 1 1 {cx:.1f} {cy - r:.1f}", fill="none",
             stroke=WHITE, **{"stroke-width": f"{stroke:.1f}", "stroke-linecap": "round"})
    head = [(cx - r * 0.1, cy - r * 1.65), (cx + r * 0.75, cy - r), (cx - r * 0.1, cy - r * 0.35)]
    svg.path(rounded_polygon_path(head, r * 0.1), fill=WHITE)


def btn_menu(svg):
    """A little house: home, the menu."""
    round_button(svg, BLUE)
    cx, cy, r = svg.width / 2, svg.height / 2, min(svg.width, svg.height) * 0.26
    house = [(cx, cy - r), (cx + r, cy - r * 0.05), (cx + r * 0.7, cy - r * 0.05), (cx + r * 0.7, cy + r * 0.8),
             (cx - r * 0.7, cy + r * 0.8), (cx - r * 0.7, cy - r * 0.05), (cx - r, cy - r * 0.05)]
    _with_shadow(svg, BLUE, house, r)
    svg.rect(cx - r * 0.2, cy + r * 0.3, r * 0.4, r * 0.5, rx=r * 0.08, fill=BLUE)


def btn_double(svg):
    """A play triangle on a golden button with a coin beside it: watch to get more coins."""
    round_button(svg, GOLD)
    cx, cy, r = svg.width / 2, svg.height / 2, min(svg.width, svg.height) * 0.22
    tri = [(cx - r * 0.9, cy - r), (cx + r * 0.6, cy), (cx - r * 0.9, cy + r)]
    _with_shadow(svg, GOLD, tri, r)
    svg.circle(cx + r * 0.8, cy + r * 0.7, r * 0.5, fill="#ffdf6b", stroke=shade(GOLD, -0.35),
               **{"stroke-width": f"{r * 0.12:.1f}"})
    svg.path(rounded_polygon_path([(cx + r * 0.65, cy + r * 0.7), (cx + r * 0.95, cy + r * 0.7)], 0), fill="none",
             stroke=shade(GOLD, -0.35), **{"stroke-width": f"{r * 0.12:.1f}"})


def ending_sprites():
    return [
        ("ending/fail", 420, 320, fail_picture),
        ("ending/btn_next", 200, 200, btn_next),
        ("ending/btn_retry", 200, 200, btn_retry),
        ("ending/btn_menu", 200, 200, btn_menu),
        ("ending/btn_double", 200, 200, btn_double),
    ]
