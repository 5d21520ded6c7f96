"""A fighter's frames: the posed figure with its shadow and effects, on the canvas that all poses share."""

import numpy as np

import svg
from palette import INK

from . import effects
from .curves import heading, vec
from .pen import Pen

CANVAS = (336, 328)
# The floor's height below the canvas centre and the figure's size: the back view is nearer the viewer.
FRONT_VIEW = (127, 0.95)
BACK_VIEW = (147, 1.07)
# How far forwards each pose stands: idle fighters keep apart, and the game itself moves a lunging
# figure forwards and a fainting one backwards.
STEP = {"idle": -9, "attack": -20, "hit": 2, "crit": 4, "dodge": 0, "faint": 14}


def frame(character, pose, back):
    floor, scale = BACK_VIEW if back else FRONT_VIEW
    pens = behind, body, before = Pen(), Pen(), Pen()
    figure = character(body, character.poses[pose], back)
    figure.draw()
    if pose in _EFFECTS:
        _EFFECTS[pose](figure, behind, before)

    corners = np.vstack([pen.bounds() for pen in pens if pen.shapes])
    if (abs((corners + (STEP[pose], 0)) * scale + (0, floor)) > vec(*CANVAS) / 2).any():
        raise ValueError(f"the {character.__name__}'s {pose} pose runs off the canvas")
    layers = [pen.markup(prefix) for prefix, pen in zip("abc", pens)]
    drawing = svg.place(STEP[pose], 0, _floor_shadow(figure), *layers)
    return svg.centred(*CANVAS, svg.place(0, floor, drawing, scale=scale, flip=back))


def _floor_shadow(figure):
    weight = [figure.rear_leg.point(2)[0], figure.lead_leg.point(2)[0], figure.on_torso(0, -40)[0]]
    left, right = min(weight) - 32, min(max(weight) + 38, 90)
    return svg.ellipse((left + right) / 2, -1, (right - left) / 2, 9, INK, opacity=0.2)


def _drop_prop(figure, pen, position, turn):
    with pen.at(position, turn, 0.8):
        figure.draw_dropped(pen)


def _attack(figure, behind, before):
    x, y = figure.hips
    effects.speed_lines(behind, (-124, x - 52, y + 2), (-104, x - 26, y - 128), (-84, x - 22, y - 140))
    effects.dust(behind, (figure.rear_leg.point(2)[0] - 6, 0), 0.9)
    figure.draw_strike(behind)


def _hit(figure, behind, before):
    effects.burst(behind, figure.head_centre + (54, 16), 36)
    effects.sweat(before, figure.head_centre, 66, -178, -158, -58, -38)
    effects.dust(behind, (figure.rear_leg.point(2)[0] - 14, 0), 0.75)


def _crit(figure, behind, before):
    head = figure.head_centre
    effects.burst(behind, head + (44, 0), 52)
    _drop_prop(figure, behind, (100, -222), 50)
    for offset, size in (((-62, -42), 10), ((2, -68), 8), ((44, -58), 11)):
        effects.gold_star(before, head + offset, size, offset[0])
    for radius, start, end in ((52, 15, 62), (66, 24, 54)):
        effects.streak(behind, effects.arc(figure.hips + (8, 18), radius, end, start), 3.4)


def _dodge(figure, behind, before):
    x, y = figure.head_centre
    for radius, span in ((92, 24), (105, 19), (118, 13)):
        effects.streak(behind, effects.arc(vec(x + 14, y), radius, span - 14, -span - 14), 4)
    effects.sparkle(before, figure.head_centre + (48, -44), 11)
    effects.sparkle(before, figure.head_centre + (61, -56), 6)


def _faint(figure, behind, before):
    _drop_prop(figure, behind, (26, -214), 60)
    effects.dust(behind, (figure.hips[0] - 14, 0), 1)
    effects.halo(before, figure.head_centre + heading(-100) * 76, -14)


_EFFECTS = {"attack": _attack, "hit": _hit, "crit": _crit, "dodge": _dodge, "faint": _faint}
