"""Plain shapes round the origin, to be painted by their users. The pictograms are about 28 units across."""

import bisect
import itertools
import math
import random

from svg import circle, group, path, polar, polygon, rect, through


def box(width, height, radius=0, fill=None, **attributes):
    return rect(-width / 2, -height / 2, width, height, fill, radius, **attributes)


def burst(radius_x, radius_y, spikes, depth, seed=1, fullness=2):
    """A comic-book explosion with uneven spikes `depth` long. A `fullness` above 2 fills the corners out."""
    dice = random.Random(seed)
    oval = []
    for degrees in range(361):
        x, y = polar(1, degrees)
        reach = (abs(x) ** fullness + abs(y) ** fullness) ** (-1 / fullness)
        oval.append((x * reach, y * reach))
    # Spikes are spaced evenly along the rim, not by angle, so that a flat burst is as jagged on top as at its ends.
    distances = [
        0,
        *itertools.accumulate(
            math.hypot((x1 - x0) * radius_x, (y1 - y0) * radius_y) for (x0, y0), (x1, y1) in itertools.pairwise(oval)
        ),
    ]

    def at(step, sunk):
        x, y = oval[bisect.bisect_left(distances, step / spikes % 1 * distances[-1])]
        stretch = math.sqrt(radius_x / radius_y)
        return f"{x * (radius_x - sunk * depth * stretch):.2f} {y * (radius_y - sunk * depth):.2f}"

    tips = [at(i + dice.uniform(-0.15, 0.15), dice.uniform(0, 0.4)) for i in range(spikes)]
    flanks = "".join(
        f"Q{at(i + 0.2, 0.8)} {at(i + 0.5, 1)}Q{at(i + 0.8, 0.8)} {tips[(i + 1) % spikes]}" for i in range(spikes)
    )
    return path(f"M{tips[0]}{flanks}Z")


def rays(radius, colour, count=12, **attributes):
    step = 360 / count
    return "".join(
        polygon([(0, 0), polar(radius, step * i), polar(radius, step * (i + 0.5))], colour, **attributes)
        for i in range(count)
    )


def halftone(radius_x, radius_y, colour, pitch=6):
    """Printer's dots that swell towards the rim of an ellipse."""
    dots = []
    for row in range(-radius_y // pitch * 2, radius_y // pitch * 2 + 1):
        for column in range(-radius_x // pitch, radius_x // pitch + 1):
            x, y = (column + row % 2 / 2) * pitch, row * pitch / 2
            swell = min(math.hypot(x / radius_x, y / radius_y) - 0.55, 0.45)
            if swell > 0.05:
                dots.append(circle(x, y, swell * pitch * 0.7))
    return group(*dots, fill=colour)


def sparkle(size, fill=None):
    near = size * 0.14
    return path(
        f"M0 {-size}Q{near} {-near} {size} 0Q{near} {near} 0 {size}Q{-near} {near} {-size} 0"
        f"Q{-near} {-near} 0 {-size}Z",
        fill,
    )


def plus(size, thickness, fill=None):
    return box(size, thickness, thickness / 6, fill) + box(thickness, size, thickness / 6, fill)


def _gear():
    rim = [
        polar(radius, 45 * tooth + turn)
        for tooth in range(8)
        for radius, turn in ((10, -15), (13.5, -9), (13.5, 9), (10, 15))
    ]
    return path(through(rim) + "ZM-5 0a5 5 0 0 0 10 0a5 5 0 0 0-10 0Z")


GEAR = _gear()
SHARE = (
    circle(-8.5, 0, 4.8)
    + circle(6.5, -8.5, 4.8)
    + circle(6.5, 8.5, 4.8)
    + path("M-11.5 0L6-10L7.5-7.2L-5.3 0L7.5 7.2L6 10Z")
)
TROPHY = path(
    "M-8-12H8V-10H14Q14 1 5 2.5L2.5 4V8H7V12H-7V8H-2.5V4L-5 2.5Q-14 1-14-10H-8Z"
    "M-8-7H-11Q-10.5-2.5-7-1ZM8-7L7-1Q10.5-2.5 11-7Z"
)
PAUSE = rect(-7.5, -8, 5.5, 16, radius=1.5) + rect(2, -8, 5.5, 16, radius=1.5)
PLAY = path("M-8-10Q-8-14.5-4-12.2L12.5-2.4Q16 0 12.5 2.4L-4 12.2Q-8 14.5-8 10Z")
TICK = path("M-13 0L-8-5L-3 1Q4-9 12-14L16-8Q5 0-2 12Z")
CROSS = path("M-8-4.5L-4.5-8L0-3.5L4.5-8L8-4.5L3.5 0L8 4.5L4.5 8L0 3.5L-4.5 8L-8 4.5L-3.5 0Z")
CART = path("M-15-11H-8L-7-7H13L10 4H-8L-11-7.5H-15Z") + circle(-5, 9, 2.8) + circle(7, 9, 2.8)
BOLT = path("M1-15H9L3.5-4H10L-6 16L-2 2H-9Z")
HEART = path("M0 13C-8 7-14 2-14-4.5C-14-13-3.5-14.5 0-7C3.5-14.5 14-13 14-4.5C14 2 8 7 0 13Z")
SHIELD = path("M0-15Q6-10.5 13-10.5Q15 8 0 16Q-15 8-13-10.5Q-6-10.5 0-15Z")
FLAME = path("M1-16Q8-10 7-3Q10-4 10.5-8Q15 0 12 7Q9 14 0 14Q-10 14-12 6Q-13 0-9-6Q-8-2-6-1.5Q-7-10 1-16Z")
U_TURN = path("M-15-6L-3-16V-10H3A11.5 11.5 0 0 1 3 13H-8V6H3A4.2 4.2 0 0 0 3-2.4H-3V4Z")
