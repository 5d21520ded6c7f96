"""What flashes up during a fight: the warnings, the signals and the knock-out."""

import random

from palette import BLUE, INK, NAVY, ORANGE, RED, STEEL, WHITE, YELLOW, mix
from svg import centred, circle, group, inked, line, outline, path, place, polar, polygon, rect, shaded

from . import materials, props, symbols
from .lettering import cut_letter, raised, stamped, swept, text
from .symbols import burst, halftone, rays

GOLD = (YELLOW.light, YELLOW.base, ORANGE.base)


def _ready(word, height, tone, emblem):
    """A calm, dark badge, narrow enough to stand between the fighters: the signal is yet to come."""
    banner = path("M-64 0H72L64 44H-72Z")
    stripes = "".join(path(f"M{x} 38h7l-4 7h-7Z", tone.base) for x in range(-72, 72, 13))
    whole = banner + circle(0, -22, 29)
    return centred(
        158,
        116,
        materials.dropped(whole, 5),
        outline(whole, 5),
        outline(whole, 3, WHITE),
        place(
            0,
            -22,
            inked(circle(0, 0, 29), tone.base, rays(40, tone.light, opacity=0.45), width=1.2),
            place(0, -3, emblem, scale=0.76),
        ),
        inked(banner, NAVY.shade, rect(-72, 0, 144, 14, NAVY.base), stripes, width=1.2),
        place(3, 7.5, text("GET READY TO", 7.5, WHITE, tracking=1.4, slant=10)),
        place(-1, 25, stamped(text(word, height, tracking=0.8, slant=10), tone.light)),
    )


def _go(word, height, tone, seed):
    """A loud explosion: swipe now."""
    blast = burst(130, 56, 18, 18, seed, 2.6)
    letters = text(word, height, tracking=1.2, slant=10)
    return centred(
        272,
        124,
        outline(blast, 5),
        outline(blast, 2.6, WHITE),
        inked(
            blast,
            tone.base,
            group(rays(190, tone.light, 18, opacity=0.5), transform="scale(1 0.45)"),
            halftone(130, 56, tone.shade),
            width=0,
        ),
        place(
            -1, -2, raised(letters, (WHITE, WHITE, YELLOW.base), mix(tone.shade, INK, 0.5), depth=4, width=3.2), turn=-3
        ),
    )


def _arrow(tone, flip=False):
    shape = path("M-44 0L-8-28V-13H42L34 0L42 13H-8V28Z")
    return centred(
        96, 66, place(0, 0, shaded(shape, tone, line("M-34-2L-13-19", tone.light, 3), width=3, depth=(0, 5)), flip=flip)
    )


def attack():
    return {
        "arrow_atk": _arrow(RED),
        "attack_go": _go("ATTACK!", 30, RED, 2),
        "attack_time": _ready("ATTACK", 17, RED, place(-1, 2, props.fist(YELLOW), scale=0.82, turn=-8)),
    }


def defence():
    shield = shaded(
        symbols.SHIELD,
        STEEL._replace(base=WHITE),
        rect(0, -16, 16, 34, STEEL.base, opacity=0.5),
        width=1.3,
        depth=(0, 0),
    )
    emblem = place(0, 0, shield, scale=1.7) + place(0, 0, props.gold_star(12))
    return {
        "arrow_dodge": _arrow(BLUE, flip=True),
        "defense_go": _go("DODGE!", 33, BLUE, 7),
        "defense_time": _ready("DODGE", 17, BLUE, emblem),
    }


def counter():
    emblem = place(-1, 1, stamped(symbols.U_TURN, width=1.3), scale=1.55)
    return {
        "arrow_counteratk": _arrow(ORANGE),
        "counterattack_go": _go("COUNTER!", 26, ORANGE, 4),
        "counterattack_time": _ready("COUNTER", 16, ORANGE, emblem),
    }


def _knock_out_letter(letter, x, turn):
    """A letter with its full stop."""
    gloss = path("M-80-80H80V-20Q0 0-80-10Z", WHITE, opacity=0.25)
    pieces = ((cut_letter(letter, 96), x, 0, 9), (symbols.box(15, 15, 4), x + 62, 40, 7))

    def each(paint):
        return "".join(place(x, y - 5, paint(shape, depth), turn=turn) for shape, x, y, depth in pieces)

    return centred(
        168,
        160,
        each(lambda shape, depth: outline(swept(shape, depth), 8.5)),
        each(lambda shape, depth: outline(swept(shape, depth), 6.5, WHITE)),
        each(lambda shape, depth: raised(shape, GOLD, ORANGE.shade, gloss, depth=depth, width=3.8, bevel=3)),
    )


def _woosh(size, reach, splinter):
    """One stage of the explosion behind the letters, which stand 20 to the left of its centre.

    The blast has a `size`; its stars and splinters have flown out to `reach`, and `splinter` is their length.
    """
    dice = random.Random(11)
    splinters = []
    for i in range(16 if splinter else 0):
        angle, far = 22.5 * (i + 0.5), reach * dice.uniform(0.92, 1)
        corners = [polar(far - splinter, angle), polar(far, angle - 1.6), polar(far * 0.97, angle + 1.6)]
        splinters.append(
            inked(polygon([(x * 196, y * 133) for x, y in corners]), WHITE if i % 2 else YELLOW.base, width=1.3)
        )
    blast = burst(196 * size, 122 * size, 16, 36 * size, 6, 2.4)
    stars = [
        place(x * reach, y * reach, props.gold_star(radius * reach), turn=x)
        for x, y, radius in ((-150, -100, 14), (156, -102, 12), (150, 110, 15), (-156, 106, 11))
    ]
    return centred(
        440,
        272,
        place(
            -20,
            0,
            *splinters,
            inked(
                blast,
                RED.base,
                rays(220, RED.light, 16, opacity=0.5),
                halftone(int(196 * size), int(122 * size), RED.shade),
                width=3.5,
            ),
            *(stars if splinter else ()),
        ),
    )


def knock_out():
    return {
        "k": _knock_out_letter("K", -10, -3),
        "o": _knock_out_letter("O", -12, 3),
        "vush01": _woosh(0.35, 0.5, 0.2),
        "vush02": _woosh(0.7, 0.82, 0.3),
        "vush03": _woosh(0.98, 1, 0.2),
        # The last stage stays up while the loser falls, so it shrinks out of the way.
        "vush04": _woosh(0.8, 0, 0),
    }
