"""Plane geometry for figure drawing. Angles are degrees, clockwise from the +x axis; y points down."""

import numpy as np

STEPS_PER_SPAN = 8


def vec(x, y):
    return np.array([x, y], dtype=float)


def heading(angle):
    return vec(np.cos(np.radians(angle)), np.sin(np.radians(angle)))


def angle_of(direction):
    return float(np.degrees(np.arctan2(direction[1], direction[0])))


def spline(knots, closed=True):
    """Points along a smooth curve through knots written as "x,y x,y! ...", where "!" marks a corner.

    Anything but a string is taken to be a finished list of points.
    """
    if not isinstance(knots, str):
        return np.asarray(knots, dtype=float)
    words = knots.split()
    points = np.array([[float(n) for n in word.rstrip("!").split(",")] for word in words])
    corners = np.array([word.endswith("!") for word in words])
    if not closed:
        corners[[0, -1]] = True
    tangents = np.roll(points, -1, axis=0) - np.roll(points, 1, axis=0)
    tangents /= np.maximum(np.linalg.norm(tangents, axis=1, keepdims=True), 1e-9)
    tangents[corners] = 0
    t = np.linspace(0, 1, STEPS_PER_SPAN, endpoint=False)[:, None]
    spans = []
    for i in range(len(points) - (not closed)):
        j = (i + 1) % len(points)
        start, end = points[i], points[j]
        reach = np.linalg.norm(end - start)
        leave = start + tangents[i] * reach * (0.45 if corners[j] else 0.35)
        arrive = end - tangents[j] * reach * (0.45 if corners[i] else 0.35)
        spans.append((1 - t) ** 3 * start + 3 * t * (1 - t) * ((1 - t) * leave + t * arrive) + t ** 3 * end)
    return np.vstack(spans if closed else spans + [points[-1:]])


def through(points, corners=(), closed=True):
    """A spline through computed points; `corners` holds the indexes of the sharp ones."""
    return spline(" ".join(f"{x},{y}{'!' * (i in corners)}" for i, (x, y) in enumerate(points)), closed)


def oval(x, y, rx, ry=None):
    turn = np.linspace(0, 2 * np.pi, 40, endpoint=False)
    return np.column_stack([x + rx * np.cos(turn), y + (ry or rx) * np.sin(turn)])


def ring(x, y, rx, ry):
    """An oval as a line that ends where it began."""
    points = oval(x, y, rx, ry)
    return np.vstack([points, points[:1]])


def box(left, top, right, bottom):
    return spline(f"{left},{top}! {right},{top}! {right},{bottom}! {left},{bottom}!")


def star(x, y, outer, inner, tips=5, turn=0):
    return np.array([vec(x, y) + heading(turn - 90 + 180 * i / tips) * (inner if i % 2 else outer)
                     for i in range(2 * tips)])


def ribbon(spine, widths, round_ends=True):
    """The outline of a stroke along `spine` whose width passes smoothly through `widths`."""
    steps = np.linalg.norm(np.diff(spine, axis=0), axis=1)
    along = np.concatenate([[0], np.cumsum(steps)]) / steps.sum()
    half = profile(widths, along)[:, None] / 2
    forward = np.gradient(spine, axis=0)
    forward /= np.maximum(np.linalg.norm(forward, axis=1, keepdims=True), 1e-9)
    side = np.column_stack([forward[:, 1], -forward[:, 0]])

    def cap(index, start):
        turns = angle_of(forward[index]) + start + np.arange(20, 180, 20)
        points = [spine[index] + heading(turn) * half[index] for turn in turns] if round_ends else []
        return np.reshape(points, (-1, 2))

    return np.vstack([spine + side * half, cap(-1, -90), (spine - side * half)[::-1], cap(0, 90)])


def profile(values, along):
    """The smooth curve through evenly spaced `values`, read at the fractions `along`."""
    return np.polyval(np.polyfit(np.linspace(0, 1, len(values)), values, len(values) - 1), along)


def middle_joint(start, end, bone, side):
    """Where two bones of equal length meet between two points; `side` (1 or -1) is the way they fold."""
    span = end - start
    distance = np.linalg.norm(span)
    lift = np.sqrt(max(bone ** 2 - distance ** 2 / 4, 4))
    return start + span / 2 + side * lift * vec(span[1], -span[0]) / distance
