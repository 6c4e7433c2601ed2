"""The tutorial's pictures: the tapping hand's frames and the hint panel.

The hand points up and to the left; its fingertip is at TIP in every frame, so the game can put
the tip on the spot it shows. A white halo and a dark ink line keep it readable on any background.
"""

from pieces import CREAM, WHITE, highlight, soft_fill
from svgkit import fmt, shade

FINGER_SIZE = (250, 270)
TIP = (58, 44)  # the fingertip in pixels from the top left (the game places it on the target)
FRAMES = 4
# How far the hand is lifted off the tip, frame by frame (pixels along the finger); the last
# frame presses, with rings round the tip.
LIFTS = (24, 15, 6, 0)

SKIN = "#ffd9bd"
INK = "#4a3848"
CUFF = "#5eb8ff"
NAIL = "#fff1ea"
HALO = 9  # extra width of the white halo on each side of the ink line
LINE = 6


def _hand_shapes(svg, fill, stroke, width, cuff_fill, nail=True):
    """The hand in its own frame: the tip at (0, 0), the finger going down +y, the fist below it."""
    style = dict(stroke=stroke, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")
    svg.rect(-26, 168, 104, 40, rx=14, fill=cuff_fill, **style)
    svg.path("M-30,112 Q-34,84 -4,80 L62,78 Q90,78 90,110 L90,150 Q90,180 58,182 L2,182 Q-30,180 -30,150 Z",
             fill=fill, **style)
    svg.path("M-26,118 Q-52,108 -50,92 Q-46,76 -24,88 L-8,100", fill=fill, **style)
    svg.rect(-20, 0, 40, 118, rx=20, fill=fill, **style)
    if nail:
        svg.rect(-11, 6, 22, 24, rx=9, fill=NAIL, stroke=shade(SKIN, -0.25), stroke_width=2.5)


def _knuckles(svg):
    for x in (36, 62):
        svg.path(f"M{x},84 Q{x + 4},100 {x},114", fill="none", stroke=INK, stroke_width=4, stroke_linecap="round")
    svg.path("M6,140 Q30,152 58,146", fill="none", stroke=INK, stroke_width=3.5, stroke_linecap="round",
             stroke_opacity=0.45)


def _rings(svg, x, y):
    for r, opacity in ((26, 1.0), (38, 0.7)):
        svg.circle(x, y, r, fill="none", stroke=INK, stroke_width=LINE + 4, stroke_opacity=opacity * 0.8)
        svg.circle(x, y, r, fill="none", stroke=WHITE, stroke_width=LINE, stroke_opacity=opacity)


def finger(svg, frame):
    """Frame 1..FRAMES of the tap: the hand comes down onto the tip; the last frame presses."""
    lift = LIFTS[frame - 1]
    tx, ty = TIP
    if frame == FRAMES:
        _rings(svg, tx, ty)
    with svg.group(transform=f"translate({fmt(tx)},{fmt(ty)}) rotate(-30) translate(0,{fmt(lift)})"):
        _hand_shapes(svg, WHITE, WHITE, LINE + 2 * HALO, WHITE, nail=False)
        _hand_shapes(svg, soft_fill(svg, SKIN, 0.06, -0.05), INK, LINE, soft_fill(svg, CUFF, 0.1, -0.08))
        _knuckles(svg)
        highlight(svg, -6, 40, 6, 22, angle=0, opacity=0.5)


def panel(svg):
    """The hint panel: a rounded cream card with a thick pink border, an ink line and a soft shadow."""
    w, h = svg.width, svg.height
    r = h * 0.3
    svg.rect(10, 18, w - 20, h - 24, rx=r, fill=INK, fill_opacity=0.25)
    svg.rect(8, 8, w - 16, h - 24, rx=r, fill=INK)
    svg.rect(13, 13, w - 26, h - 34, rx=r * 0.96, fill="#ff86b5")
    svg.rect(25, 25, w - 50, h - 58, rx=r * 0.8, fill=soft_fill(svg, CREAM, 0.05, -0.02))
    highlight(svg, w * 0.16, h * 0.28, w * 0.08, h * 0.05, angle=0, opacity=0.7)


def tutor_sprites():
    out = []
    for i in range(1, FRAMES + 1):
        out.append((f"ui/tutor_finger_{i}", FINGER_SIZE[0], FINGER_SIZE[1], lambda s, i=i: finger(s, i)))
    out.append(("ui/tutor_panel", 640, 230, panel))
    return out
