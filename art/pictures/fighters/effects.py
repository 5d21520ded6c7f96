"""The cartoon signs round a figure: stars, sweat, dust, speed lines and smears."""

import numpy as np

from .colours import GOLD, WATER, WHITE
from .curves import heading, oval, ribbon, star, vec

ORANGE = "#ff9124"


def arc(centre, radius, start, end, squash=1):
    return np.array([centre + heading(angle) * (radius, radius * squash) for angle in np.linspace(start, end, 24)])


def streak(pen, spine, width, colour=WHITE):
    """A mark left in the air, thickest towards its end."""
    pen.patch(ribbon(spine, np.multiply((0.02, 0.5, 1, 0.25), width)), colour, line=1)


def speed_lines(pen, *lines):
    """Level streaks, each (x where it starts, x where it ends, y)."""
    for start, end, y in lines:
        streak(pen, np.linspace(vec(start, y), vec(end, y), 16), 3.6)


def smear(pen, centre, radius, start, end, width):
    """The crescent that a swung weapon leaves behind it."""
    with pen.inside(pen.patch(ribbon(arc(centre, radius, start, end), (0.3, width * 0.5, width), False), WHITE,
                              line=1.2)):
        pen.stroke(arc(centre, radius - width * 0.34, start + 15, end), width * 0.4, WATER, taper=(0.1, 0.6, 1))
    streak(pen, arc(centre, radius + width * 0.5 + 5, start + 22, end - 10), 3)


def gold_star(pen, position, size, turn=0):
    with pen.at(position, turn):
        pen.shape(star(0, 0, size, size * 0.52), GOLD, size * 0.2, 0, line=1.7, silhouette=False)
        pen.dot(size * 0.12, -size * 0.2, size * 0.13, WHITE)


def burst(pen, position, size):
    """The flash of a blow."""
    spikes = star(0, 0, size, size * 0.52, 9, 12) * (1 + 0.2 * np.sin(np.arange(18) * 1.9))[:, None]
    with pen.at(position):
        pen.patch(spikes, ORANGE, line=1.7)
        pen.patch(spikes * 0.76, GOLD)
        pen.patch(spikes * 0.42, WHITE)


def sweat(pen, centre, radius, *angles):
    for index, angle in enumerate(angles):
        with pen.at(centre + heading(angle) * (radius + index % 2 * 6), angle, 1 - index % 2 * 0.2):
            pen.patch("-8,0! 2,-4.2 7,-2.6 7,2.6 2,4.2", WATER, line=1.4)
            pen.dot(4, -1, 1.3, WHITE)


def sparkle(pen, position, size):
    pen.patch(star(*position, size, size * 0.3, 4), WHITE, line=1.3)


def dust(pen, position, size=1, facing=1):
    with pen.at(position, scale=size, stretch=(facing, 1)):
        puffs = [oval(0, -6, 7), oval(-10, -11, 10), oval(-20, -6, 7.5), oval(-10, -4, 12, 5)]
        for cloud in (puffs, oval(-29, -19, 3.4)):
            pen.shape(cloud, WHITE, 3, 0, line=1.3, silhouette=False)


def halo(pen, centre, tilt):
    """Stars circling over a dazed head."""
    with pen.at(centre, tilt):
        streak(pen, arc(vec(0, 0), 38, -150, 170, 0.28), 3)
        for x, y, size in ((-35, 2, 9), (10, 10, 11), (29, -8, 7.5)):
            gold_star(pen, (x, y), size, x)
