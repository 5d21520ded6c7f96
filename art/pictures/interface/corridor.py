"""The school corridor in which the fights take place, in one-point perspective.

Places are in metres: x from the middle of the corridor, y up from the floor, z away from the viewer.
Lines are softer than the fighters' ink, and the top stays light for the names that stand there.
"""

from palette import BLUE, GREEN, INK, ORANGE, PAPER, PINK, PURPLE, RED, STEEL, TEAL, WHITE, WOOD, YELLOW, Tone, mix
from svg import (
    Picture,
    blurred,
    circle,
    clip,
    ellipse,
    gradient,
    group,
    line,
    path,
    place,
    polygon,
    rect,
    star,
    through,
)

from . import symbols
from .lettering import HAND, text
from .symbols import box

_HALF_WIDTH, _CEILING, _EYE = 2.4, 3.5, 1.35
_NEAR, _FAR = 1.4, 6.6
_LEFT, _RIGHT = -1, 1

_EDGE = "#5b4a66"
_WALL = Tone("#ffefc4", "#f6dba6", "#fff8e2")
_DADO = Tone("#8fd6c2", "#6cbcae", "#b6ead8")
_FLOOR = Tone("#f7e3bd", "#e3b98c", "#fff6dc")
_SKY = "#b4e6ff"
_BLUE_LOCKER = Tone("#5aa9e6", "#3f83c6", "#9ad4fa")
_RED_LOCKER = Tone("#f58a66", "#d4654f", "#ffb794")

# What is painted right round the walls: bottom, top, colour and outline.
_BANDS = (
    (0, 1.05, _DADO.base, 0),
    (1.0, 1.1, ORANGE.light, 0.6),
    (0, 0.13, TEAL.shade, 0.6),
    (2.98, 3.04, "#ffc9a0", 0),
    (3.09, 3.22, _DADO.light, 0),
    (3.38, _CEILING, WHITE, 0),
)


def _project(x, y, z):
    return 256 + 256 * x / z, 188 - 256 * (y - _EYE) / z


def _face(corners, fill, edge=0, **attributes):
    return polygon(
        [_project(*corner) for corner in corners],
        fill,
        stroke=_EDGE if edge else None,
        stroke_width=edge or None,
        **attributes,
    )


def _side(x, near, far, low, high, fill, edge=0, **attributes):
    """An upright rectangle that runs along the corridor."""
    return _face([(x, low, near), (x, high, near), (x, high, far), (x, low, far)], fill, edge, **attributes)


def _level(y, left, right, near, far, fill, edge=0, **attributes):
    return _face([(left, y, near), (right, y, near), (right, y, far), (left, y, far)], fill, edge, **attributes)


def _front(z, left, right, low, high, fill, edge=0, **attributes):
    """An upright rectangle that faces the viewer."""
    return _face([(left, low, z), (right, low, z), (right, high, z), (left, high, z)], fill, edge, **attributes)


def _standing(x, y, z, *parts):
    """A drawing in centimetres that faces the viewer."""
    return place(*_project(x, y, z), *parts, scale=2.56 / z)


def _pasted(x, y, z, *parts):
    """A small drawing in centimetres that lies flat on a side wall."""
    at, step = _project(x, y, z), _project(x, y, z + (0.01 if x < 0 else -0.01))
    return group(
        *parts,
        transform=f"matrix({step[0] - at[0]:.4f} {step[1] - at[1]:.4f} 0 {2.56 / z:.4f} {at[0]:.2f} {at[1]:.2f})",
    )


def _edged(*shapes, width=1.8):
    return group(*shapes, stroke=_EDGE, stroke_width=width)


def _ceiling():
    parts = [rect(0, 0, 512, 200, _WALL.light)]
    parts += [
        line(through([_project(x * 0.8, _CEILING, z) for z in (_NEAR, _FAR)]), _WALL.shade, 0.8) for x in range(-2, 3)
    ]
    parts += [
        line(through([_project(x, _CEILING, _FAR - 0.6 * row) for x in (-_HALF_WIDTH, _HALF_WIDTH)]), _WALL.shade, 0.8)
        for row in range(8)
    ]
    for z in (3.0, 4.2, 5.4):
        parts += [
            blurred(6, _level(_CEILING, -0.7, 0.7, z - 0.1, z + 0.7, WHITE)),
            _front(z, -0.5, 0.5, _CEILING - 0.07, _CEILING, STEEL.light, 0.6, stroke_opacity=0.5),
            _level(_CEILING - 0.07, -0.5, 0.5, z, z + 0.5, WHITE, 0.6, stroke_opacity=0.5),
        ]
    return "".join(parts)


def _floor():
    tiles = [
        _level(0, 0.6 * column, 0.6 * column + 0.6, _FAR - 0.45 * row - 0.45, _FAR - 0.45 * row, _FLOOR.shade)
        for row in range(12)
        for column in range(-4, 4)
        if (row + column) % 2
    ]
    borders = [_level(0, side * 1.8, side * _HALF_WIDTH, _NEAR, _FAR, _DADO.shade) for side in (_LEFT, _RIGHT)]
    sunlight = [
        _face([(1.9, 0, z), (1.9, 0, z + 0.48), (-0.2, 0, z - 0.32), (-0.2, 0, z - 0.8)], WHITE, opacity=0.4)
        for z in (3.85, 4.45)
    ]
    polish = gradient(
        _face([(-0.8, 0, _FAR), (0.8, 0, _FAR), (0.42, 0, 3.2), (-0.42, 0, 3.2)], None),
        WHITE,
        "#ffffff00",
        opacity=0.65,
    )
    return (
        rect(0, 200, 512, 184, _FLOOR.base)
        + "".join(tiles + borders + sunlight)
        + blurred(2, polish)
        + gradient(rect(0, 300, 512, 84), "#6336a600", "#6336a638")
    )


def _wall(side):
    x = side * _HALF_WIDTH
    plaster = _WALL.base if side == _LEFT else mix(_WALL.base, _WALL.shade, 0.45)
    courses = [_side(x, _NEAR, _FAR, 1.1 + 0.225 * row, 1.11 + 0.225 * row, _WALL.shade) for row in range(1, 11)]
    joints = [
        _side(x, z, z + 0.008, 1.1 + 0.225 * row, 1.325 + 0.225 * row, _WALL.shade)
        for row in range(10)
        for z in (_FAR - 0.45 * (block + 0.5 + row % 2 / 2) for block in range(11))
    ]
    return (
        _side(x, _NEAR, _FAR, 0, _CEILING, plaster)
        + "".join(courses + joints)
        + "".join(_side(x, _NEAR, _FAR, *band) for band in _BANDS)
    )


def _end_wall():
    def door(flip):
        return place(
            0,
            0,
            _edged(
                rect(1, -212, 84, 212, RED.light),
                rect(15, -195, 56, 92, _SKY, 5),
                rect(8, -88, 70, 9, STEEL.light, 4),
                rect(8, -30, 70, 22, STEEL.light),
            ),
            path("M17-105V-128Q28-146 42-132Q58-150 69-130V-105Z", GREEN.light),
            line("M26-160L46-184M36-156L56-180", WHITE, 4),
            flip=flip,
        )

    hours = "".join(place(0, 0, line("M0-17v-3", _EDGE, 2), turn=30 * hour) for hour in range(12))
    clock = _edged(circle(0, 0, 28, RED.base), circle(0, 0, 23, WHITE)) + hours + line("M0-15V0H11", INK, 3)
    notes = "".join(
        place(
            x,
            y,
            box(22, 28, fill=colour),
            line("M-6-3h12M-6 3h12M-6 8h7", _EDGE, 1.2),
            circle(0, -11, 2.4, RED.base),
            turn=x,
        )
        for x, y, colour in ((-27, -10, WHITE), (2, -14, YELLOW.light), (28, -4, PINK.light), (-8, 15, BLUE.light))
    )
    poster = (
        _edged(box(70, 92, fill=PURPLE.light))
        + place(0, -12, symbols.TROPHY, fill=YELLOW.base, scale=1.9)
        + place(0, 29, text("GO TEAM", 10, WHITE))
    )
    cooler = _edged(
        rect(-17, -126, 34, 46, BLUE.light, 11), rect(-20, -84, 40, 84, WHITE, 3), rect(-11, -68, 22, 22, STEEL.base, 2)
    )
    return (
        _front(_FAR, -_HALF_WIDTH, _HALF_WIDTH, 0, _CEILING, _WALL.base)
        + "".join(_front(_FAR, -_HALF_WIDTH, _HALF_WIDTH, *band) for band in _BANDS)
        + _front(_FAR, -_HALF_WIDTH, _HALF_WIDTH, 0, _CEILING, ORANGE.shade, 0.8, opacity=0.1)
        + _standing(
            0,
            0,
            _FAR,
            _edged(rect(-96, -223, 192, 223, PAPER.base)),
            door(False),
            door(True),
            place(0, -266, clock),
            place(-166, -170, _edged(box(104, 80, fill=WOOD.base), box(92, 68, fill=WOOD.light)), notes),
            place(160, -178, poster, turn=3),
            place(-150, 0, cooler),
        )
    )


def _lockers(side, near, count, tone, stickers):
    """A row of lockers; `stickers` maps a locker's number, from the nearest, to a drawing."""
    x, wall, pitch, top = side * (_HALF_WIDTH - 0.3), side * _HALF_WIDTH, 0.36, 1.95
    far = near + count * pitch
    parts = [
        _level(0, x - side * 0.16, wall, near - 0.06, far + 0.05, INK, opacity=0.16),
        _front(near, x, wall, 0, top, tone.shade, 0.9),
        _side(x, near, far, 0, top, tone.shade, 1.1),
        _side(x, near, far, 0, 0.1, mix(tone.shade, INK, 0.4)),
    ]
    for number in range(count):
        z = near + number * pitch
        weight = 2.6 / z
        parts += [
            _side(x, z + 0.025, z + pitch - 0.025, 0.15, top - 0.06, tone.base, weight),
            _side(x, z + 0.04, z + 0.065, 0.19, top - 0.1, tone.light),
        ]
        parts += [
            _side(x, z + 0.1, z + pitch - 0.08, y, y + 0.025, mix(tone.shade, INK, 0.35))
            for y in (1.76, 1.7, 1.64, 0.42, 0.36, 0.3)
        ]
        parts += [
            _side(x, z + 0.14, z + 0.23, 1.49, 1.56, PAPER.base, weight * 0.6),
            _side(x, z + 0.26, z + 0.305, 0.94, 1.16, STEEL.light, weight * 0.8),
            _pasted(x, 0.92, z + 0.282, _edged(ellipse(0, 0, 3, 4, YELLOW.base), width=0.9)),
            _pasted(x, 1.22 if number % 2 else 0.72, z + 0.15, stickers.get(number, "")),
        ]
    return "".join(parts)


def _classroom_door(near):
    x, far = -_HALF_WIDTH, near + 0.9
    return (
        _side(x, near - 0.08, far + 0.08, 0, 2.2, PAPER.base, 0.8)
        + _side(x, near, far, 0, 2.11, WOOD.light, 0.8)
        + _side(x, near + 0.16, far - 0.18, 1.2, 1.92, _SKY, 0.8)
        + _side(x, near + 0.16, far - 0.18, 0.2, 0.85, WOOD.base, 0.6)
        + _pasted(x, 1.56, near + 0.42, line("M-14 14L8-20M-2 20L16-8", WHITE, 5))
        + _pasted(x, 1.02, near + 0.1, _edged(circle(0, 0, 5, YELLOW.base)))
    )


def _window(near, far):
    x, middle = _HALF_WIDTH, (near + far) / 2
    trees = _pasted(
        x,
        1.2,
        middle,
        *(
            circle(at, y, radius, colour)
            for at, y, radius, colour in (
                (-44, -8, 30, GREEN.light),
                (30, -14, 38, GREEN.light),
                (-6, 6, 28, GREEN.base),
                (62, 4, 26, GREEN.base),
            )
        ),
        ellipse(-16, -88, 30, 9, WHITE),
        ellipse(-6, -97, 17, 10, WHITE),
    )
    glass = _side(x, near, far, 1.2, 2.42, None)
    return (
        _side(x, near - 0.07, far + 0.08, 1.1, 2.5, WHITE, 0.7)
        + clip(glass, group(glass, fill=_SKY), trees)
        + _side(x, near, far, 1.2, 2.42, "none", 0.6)
        + _side(x, middle - 0.04, middle + 0.04, 1.2, 2.42, WHITE)
        + _side(x, near, far, 1.92, 1.98, WHITE)
    )


def _bunting(z, height):
    colours = (RED.light, YELLOW.base, BLUE.light, GREEN.light, PINK.light)
    string = [(x, 16 * (1 - (x / 240) ** 2)) for x in range(-240, 241, 30)]
    flags = [
        polygon([(x0 + 2, y0), (x1 - 2, y1), ((x0 + x1) / 2, (y0 + y1) / 2 + 25)], colours[i % len(colours)])
        for i, ((x0, y0), (x1, y1)) in enumerate(zip(string, string[1:]))
    ]
    return _standing(0, height, z, *flags, line(through(string), _EDGE, 1, opacity=0.5))


def _clutter():
    """What has been left on top of the lockers."""
    ball = _edged(circle(0, -13, 13, ORANGE.light), width=1.1) + line(
        "M-13-13H13M0-26V0M-9-22Q-2-13-9-4M9-22Q2-13 9-4", _EDGE, 0.8
    )
    books = _edged(
        *(
            rect(x, -7 * (i + 1), 34, 7, colour, 1.5)
            for i, (x, colour) in enumerate(((-17, PURPLE.light), (-13, GREEN.light), (-19, PINK.light)))
        ),
        width=1,
    )
    cup = place(0, -14, _edged(symbols.TROPHY, width=0.9), fill=YELLOW.base, scale=1.2)
    return _standing(-2.2, 1.93, 3.5, ball) + _standing(-2.24, 1.93, 2.75, books) + _standing(2.2, 1.93, 2.9, cup)


def _reflections():
    """The lockers, mirrored in the polished floor."""
    return blurred(
        2.5,
        *(
            _side(side * 2.1, 1.75, far, -0.55, 0, tone.shade, opacity=0.3)
            for side, far, tone in ((_LEFT, 3.9, _BLUE_LOCKER), (_RIGHT, 3.2, _RED_LOCKER))
        ),
        _front(_FAR, -0.85, 0.85, -0.8, 0, RED.light, opacity=0.25),
    )


def _sunbeams():
    return blurred(
        1.5,
        *(
            _face(
                [(_HALF_WIDTH, 2.4, z), (_HALF_WIDTH, 1.25, z), (1.4, 0, z - 0.4), (-0.2, 0, z - 0.7)],
                WHITE,
                opacity=0.13,
            )
            for z in (4.15, 4.9)
        ),
    )


def _litter():
    def shadow(radius):
        return ellipse(0, 0, radius, radius / 4, INK, opacity=0.16)

    sheet = _edged(path("M-15-3L8-6L17 2L-8 6Z", WHITE), width=0.8) + line("M-8-2L7-4M-5 1L10-1", BLUE.light, 0.8)
    ball = _edged(path("M-7-3L-5-10L1-12L7-8L8-2L2 1Z", WHITE), width=0.9) + line(
        "M-3-8L1-5L5-7M1-5L0-1", STEEL.base, 0.9
    )
    sign = (
        shadow(30)
        + _edged(path("M-8-66H16L27-4H6Z", YELLOW.shade), path("M-14-66H12L19 0H10L9-8H-13L-14 0H-23Z", YELLOW.base))
        + path("M-1-52L11-26H-13Z", "none", stroke=RED.base, stroke_width=3)
        + line("M-1-43v7m0 5v0", _EDGE, 3)
    )
    bin_ = (
        shadow(30)
        + _edged(
            circle(-6, -68, 9, WHITE),
            circle(8, -67, 8, PAPER.base),
            path("M-24-62H24L19 0H-19Z", GREEN.base),
            rect(-27, -67, 54, 9, GREEN.light, 3),
        )
        + line("M-10-50L-8-10M0-50V-10M10-50L8-10", GREEN.shade, 3)
    )
    return (
        _standing(1.45, 0, 6.2, bin_)
        + _standing(0.45, 0, 5.2, sign)
        + _standing(-0.3, 0, 3.9, shadow(10), ball)
        + _standing(0.12, 0, 2.5, sheet)
        + _standing(-1.55, 0, 2.35, place(0, 0, sheet, flip=True))
    )


def corridor():
    note = place(0, 0, _edged(box(15, 19, fill=YELLOW.light), width=0.8), text("A+", 8, RED.base, HAND), turn=-8)
    badge = _edged(star(9, 4.5, fill=YELLOW.base), width=0.9)
    heart = place(0, 0, _edged(symbols.HEART), fill=PINK.light, scale=0.5)
    bolt = place(0, 0, _edged(symbols.BOLT), fill=YELLOW.base, scale=0.7)
    science = _pasted(
        -_HALF_WIDTH,
        1.75,
        6.05,
        _edged(box(66, 88, fill=BLUE.light), path("M-6-28H6V-10L20 22H-20L-6-10Z", WHITE)),
        path("M-11 4H11L18 20H-18Z", GREEN.base),
    )
    return Picture(
        512,
        384,
        "".join(
            (
                _ceiling(),
                _floor(),
                _reflections(),
                _wall(_LEFT),
                _wall(_RIGHT),
                _end_wall(),
                science,
                _classroom_door(4.55),
                _window(3.95, 5.1),
                _sunbeams(),
                _clutter(),
                _lockers(_RIGHT, 5.45, 3, _BLUE_LOCKER, {}),
                _lockers(_LEFT, 1.75, 6, _BLUE_LOCKER, {1: note, 2: badge, 5: heart}),
                _lockers(_RIGHT, 1.75, 4, _RED_LOCKER, {1: bolt, 2: heart, 3: note}),
                _bunting(5.6, 3.38),
                _litter(),
            )
        ),
    )
