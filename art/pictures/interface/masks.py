"""Masks: white where things show, black where they are hidden. The meters' masks are in hud.py."""

import random

from palette import WHITE
from svg import centred, gradient, group, polygon, rect

from .symbols import box

HIDDEN = "#000000"
# Wider than the widest screen.
_SCREEN_WIDTH = 768


def mask(width, height, *windows):
    return centred(width, height, box(width, height, fill=HIDDEN), *windows)


def _band(height, top, bottom, fade=8):
    """A window right across the screen, with soft upper and lower edges."""

    def strip(y, depth):
        return rect(-_SCREEN_WIDTH / 2, y, _SCREEN_WIDTH, depth)

    return mask(
        _SCREEN_WIDTH,
        height,
        gradient(strip(top, fade), HIDDEN, WHITE),
        group(strip(top + fade, bottom - top - 2 * fade), fill=WHITE),
        gradient(strip(bottom - fade, fade), WHITE, HIDDEN),
    )


def settings():
    return _band(320, -110, 146, fade=4)


def results():
    return _band(224, -112, 93, fade=6)


def status_bar():
    return mask(64, 16, *(rect(-31 + 7.75 * i, -6, 7.75 if i == 7 else 7, 12, WHITE) for i in range(8)))


def loading_bar():
    return mask(304, 28, box(300, 24, 12, WHITE))


def critical_slash():
    """A long jagged flash, which the fight squashes and tilts."""
    dice = random.Random(5)

    def edge(side):
        points = []
        for x in range(-280, 300, 40):
            swell = 1 - (abs(x) / 330) ** 1.6
            points += [(x * 0.92, side * 85 * swell), (x * 1.08 + 14, side * dice.uniform(130, 200) * swell)]
        return points

    return mask(640, 400, polygon([(-320, 0), *edge(-1), (320, 0), *reversed(edge(1))], WHITE))
