"""Wood, blackboard and paper, and the frames, plates and pages made of them."""

import math
import random

from palette import BLUE, BOARD, BROWN, CHALK, FINE, INK, PAPER, RED, STEEL, WHITE, WOOD, YELLOW, mix
from svg import (
    Picture,
    blurred,
    centred,
    circle,
    clip,
    element,
    ellipse,
    filtered,
    group,
    inked,
    line,
    outline,
    path,
    place,
    polygon,
    rect,
    shaded,
    through,
)

from . import props
from .symbols import box

_GRAIN_PERIOD = 116


def grain(length, thickness, tone=WOOD, seed=3):
    """Streaks along a plank that starts at the origin. They repeat, so that lengths of it join up."""
    dice = random.Random(seed)
    streaks = []
    for row in range(round(thickness / 2.1)):
        y, sway, phase = 1 + row * 2.1, dice.uniform(0.3, 0.9), dice.uniform(0, math.tau)
        points = [
            (x, y + sway * math.sin(math.tau * x / _GRAIN_PERIOD + phase)) for x in range(-_GRAIN_PERIOD, length + 4, 4)
        ]
        dash = dice.uniform(45, 100)
        streaks.append(
            line(
                through(points),
                tone.light if row % 3 == 1 else tone.shade,
                dice.uniform(0.45, 0.8),
                opacity=0.6,
                stroke_dasharray=f"{dash:.1f} {_GRAIN_PERIOD - dash:.1f}",
                stroke_dashoffset=dice.uniform(0, _GRAIN_PERIOD),
            )
        )
    return "".join(streaks)


def rail(length, thickness):
    """A moulded length of frame, with its outer edge along the top."""
    return clip(
        rect(-_GRAIN_PERIOD, 0, length + _GRAIN_PERIOD, thickness),
        *(
            rect(-_GRAIN_PERIOD, top, length + _GRAIN_PERIOD, bottom - top, colour)
            for top, bottom, colour in (
                (0, thickness, WOOD.base),
                (0, 3.5, WOOD.light),
                (thickness - 4.5, thickness, WOOD.shade),
            )
        ),
        grain(length, thickness),
        rect(-_GRAIN_PERIOD, 0, length + _GRAIN_PERIOD, 1.5, INK),
        rect(-_GRAIN_PERIOD, thickness - 2, length + _GRAIN_PERIOD, 2, INK),
    )


def screw(x, y, radius=2.2):
    return place(
        x,
        y,
        inked(circle(0, 0, radius), STEEL.light, width=0.8),
        line(f"M{-radius * 0.6} 0H{radius * 0.6}", INK, 0.8),
        turn=-40,
    )


def _transposed(drawing):
    return group(drawing, transform="matrix(0 1 1 0 0 0)")


def _upside_down(picture):
    return picture._replace(body=group(picture.body, transform=f"matrix(1 0 0 -1 0 {picture.height})"))


def _mirrored(picture):
    return picture._replace(body=place(picture.width, 0, picture.body, flip=True))


def _frame(prefix, thickness, inset, overlap, fitting):
    """The eight pieces of a frame whose sides start `inset` from its corners."""
    side = _GRAIN_PERIOD + overlap
    top = Picture(side, thickness, rail(side, thickness))
    left = Picture(thickness, _GRAIN_PERIOD + 1, _transposed(top.body))
    size = inset + 1
    leg = clip(polygon([(4, 0), (size, 0), (size, size), (4, 4)]), place(inset, 0, rail(4, thickness)))
    corner = Picture(size, size, leg + _transposed(leg) + fitting)
    pieces = {
        "border_top": top,
        "border_bottom": _upside_down(top),
        "border_left": left,
        "border_right": _mirrored(left),
        "corner_topleft": corner,
        "corner_topright": _mirrored(corner),
        "corner_botleft": _upside_down(corner),
        "corner_botright": _upside_down(_mirrored(corner)),
    }
    return {prefix + name: piece for name, piece in pieces.items()}


def screen_frame():
    bracket = path("M1.5 1.5H34Q39 1.5 39 7Q39 12.5 34 12.5H23Q14 14 12.5 23V34Q12.5 39 7 39Q1.5 39 1.5 34Z")
    fitting = (
        rect(0, 0, 8, 8, INK)
        + shaded(bracket, STEEL, line("M3.5 30V3.5H30", STEEL.light, 1.4), width=FINE, depth=(1.5, 1.5))
        + screw(32.5, 7)
        + screw(7, 32.5)
        + screw(9, 9, 2.6)
    )
    return _frame("", 14, 67, 1, fitting)


def box_frame():
    # The cap is small enough to stay whole in a low box, where the corner pieces overlap.
    cap = shaded(
        rect(1.5, 1.5, 14, 14, radius=4),
        YELLOW,
        line("M3.5 11V3.5H11", YELLOW.light, 1.3),
        width=FINE,
        depth=(1.8, 1.8),
    )
    return _frame("box_", 12, 80, 2, cap + screw(8.2, 8.2))


def blackboard():
    """A tile of dusty slate that repeats every 79 units."""
    dice, period = random.Random(8), 79
    wipes, specks = [], []
    for _ in range(46):
        x, y, length = dice.uniform(0, period), dice.uniform(0, period), dice.uniform(18, 44)
        wipes.append(
            line(
                f"M{x:.1f} {y:.1f}q{length / 2:.1f} {-length * dice.uniform(0.2, 0.4):.1f} "
                f"{length:.1f} {-length * 0.35:.1f}",
                CHALK,
                dice.uniform(0.6, 7),
                opacity=0.016,
            )
        )
    for _ in range(170):
        specks.append(
            circle(
                dice.uniform(0, period),
                dice.uniform(0, period),
                dice.uniform(0.2, 0.5),
                CHALK,
                opacity=dice.uniform(0.04, 0.15),
            )
        )
    dust = "".join(wipes + specks)
    return Picture(
        81,
        81,
        rect(0, 0, 81, 81, mix(BOARD.base, BOARD.shade, 0.3))
        + "".join(place(period * i, period * j, dust) for i in (-1, 0, 1) for j in (-1, 0, 1)),
    )


def chalked(*parts, **attributes):
    """The parts, with the broken coverage of chalk."""
    roughen = (
        element("feTurbulence", type="fractalNoise", baseFrequency=0.9, numOctaves=2, seed=4)
        + element("feColorMatrix", values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 3.4 -0.8")
        + element("feComposite", operator="in", **{"in": "SourceGraphic"})
    )
    return filtered(roughen, *parts, **attributes)


def dropped(shape, width=2, by=3):
    """The shadow that an outlined shape throws on what lies behind it."""
    return place(by * 0.3, by, outline(shape, width), opacity=0.35)


def ruled(width, top, bottom, spacing=17):
    return "".join(
        line(f"M{-width / 2} {y}h{width}", BLUE.light, 0.8, opacity=0.55) for y in range(top, bottom, spacing)
    )


def tape(x, y, turn, length=44):
    half = length / 2
    strip = path(f"M{-half}-7H{half}l-2 3.5l2 3.5l-2 3.5l2 3.5H{-half}l2-3.5l-2-3.5l2-3.5Z")
    return place(
        x, y, inked(strip, YELLOW.light, rect(-half, 3, length, 4, YELLOW.base, opacity=0.5), width=1), turn=turn
    )


def card():
    """A page torn from a notebook, on top of another."""
    page = path("M-122-115H120Q124-115 124-111V90L100 114H-122Q-125 114-125 111V-112Q-125-115-122-115Z")
    below = place(0.5, 2, box(246, 228, 3), turn=1.4)
    holes = "".join(inked(circle(-117.5, y, 3.2), BOARD.shade, width=0.9) for y in range(-96, 100, 24))
    return centred(
        260,
        245,
        dropped(below, by=2),
        inked(below, PAPER.shade, width=FINE),
        inked(
            page,
            PAPER.base,
            ruled(260, -57, 112),
            line("M-130-77h260M-130-74.5h260", RED.light, 0.9),
            line("M-109-120v240", RED.light, 0.8, opacity=0.7),
            blurred(5, line("M-126 116H126V-116", PAPER.shade, 12)),
            path("M124 90L96 91L100 114Z", PAPER.shade),
        ),
        holes,
        inked(path("M124 90Q112 94 102 91Q104 103 100 114Z"), WHITE, width=1.3),
    )


def header():
    tail = path("M70-10H107L98 4L107 18H78Z")
    band = path("M-89-17Q0-21 89-17V13Q0 17-89 13Z")
    wing = dropped(tail, by=2) + inked(tail, RED.shade, path("M70 10H89L78 19Z", mix(RED.shade, INK, 0.55)))
    stitch = {"opacity": 0.75, "stroke_dasharray": "4 3.5"}
    return centred(
        222,
        46,
        wing,
        place(0, 0, wing, flip=True),
        dropped(band),
        shaded(
            band,
            RED,
            line("M-89-16Q0-20 89-16", RED.light, 2),
            line("M-84-13Q0-17 84-13", YELLOW.light, 0.8, **stitch),
            line("M-84 9.5Q0 13.5 84 9.5", YELLOW.light, 0.8, **stitch),
            depth=(0, 2.5),
        ),
    )


def coin_plate():
    plate = rect(-40, -13, 89, 26, radius=13)
    well = rect(-36, -9.5, 81.5, 19, radius=9.5)
    return centred(
        106,
        40,
        dropped(plate, by=2),
        shaded(plate, WOOD, depth=(0, 2)),
        inked(well, mix(BROWN.shade, INK, 0.5), width=0.8),
        place(-35, 0, props.coin(15)),
    )


def high_score_plate():
    plate = rect(-49, -16, 98, 36, radius=6)
    return centred(
        106, 48, dropped(plate, by=2), shaded(plate, YELLOW, rect(-46, -13.5, 92, 29.5, PAPER.base, 3.5), depth=(0, 2))
    )


def amount_plate():
    plate = box(44, 28, 14)
    return centred(52, 38, dropped(plate, by=2.5), shaded(plate, RED, ellipse(-3, -9, 13, 3, RED.light), depth=(0, 3)))


def plank(width, height, radius=8):
    board = box(width, height, radius)
    return dropped(board) + shaded(
        board,
        WOOD,
        place(-width / 2, -height / 2, grain(width, height)),
        line(f"M{-width / 2} {1 - height / 2}h{width}", WOOD.light, 2.5),
        depth=(0, 3.5),
    )


def life_panel():
    return centred(230, 64, plank(220, 48), screw(102, -16), screw(102, 14))


def next_opponent_note():
    note = path("M-54-73H71L69 68Q40 76 8 73Q-26 76-53 70Z")
    return centred(
        172,
        184,
        place(-2, 2, dropped(note, 2.6, 4), shaded(note, PAPER, ruled(170, -30, 70, 20), width=2.6, depth=(3, 4))),
        place(6, -77, tape(0, 0, -4), scale=1.3),
    )
