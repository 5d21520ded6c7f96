"""What flashes up during a fight: the warnings, the signals and the knock-out."""

import random

from palette import BLUE, INK, NAVY, ORANGE, RED, STEEL, WHITE, YELLOW, mix
from svg import centred, circle, clip, group, inked, line, outline, path, place, polar, polygon, rect, shaded

from . import materials, props, symbols
from .lettering import cut_letter, raised, stamped, swept, text
from .symbols import burst, halftone, rays

GOLD = (YELLOW.light, YELLOW.base, ORANGE.base)


def _ready(word, height, tone, emblem):
    """A calm, dark banner: the signal is yet to come."""
    banner = path("M-90-27H126L114 27H-90Z")
    stripes = "".join(path(f"M{x} 19h9l-5 9h-9Z", tone.base) for x in range(-80, 130, 16))
    medal = circle(-90, 0, 35)
    return centred(
        266, 88, materials.dropped(banner + medal, 5), outline(banner + medal, 5), outline(banner + medal, 3, WHITE),
        inked(banner, NAVY.shade, rect(-90, -27, 220, 20, NAVY.base, opacity=0.45), stripes, width=1),
        inked(medal, tone.base, place(-90, 0, rays(44, tone.light, opacity=0.45))), place(-90, 0, emblem),
        place(33, -16, text("GET READY TO", 9, WHITE, tracking=1.6, slant=10)),
        place(31, 3, stamped(text(word, height, tracking=1, slant=10), tone.light, drop=2)))


def _go(word, height, tone, seed):
    """A loud explosion: swipe now."""
    blast = burst(156, 61, 18, 21, seed, 2.6)
    letters = text(word, height, tracking=1.5, slant=10)
    return centred(
        324, 134, outline(blast, 5), outline(blast, 2.6, WHITE),
        inked(blast, tone.base, group(rays(190, tone.light, 18, opacity=0.5), transform="scale(1 0.45)"),
              halftone(156, 61, tone.shade), width=0),
        place(-1, -2, raised(letters, (WHITE, WHITE, YELLOW.base), mix(tone.shade, INK, 0.5), width=3.6), turn=-3))


def _arrow(tone, flip=False):
    shape = path("M-44 0L-8-28V-13H42L34 0L42 13H-8V28Z")
    return centred(96, 66, place(0, 0, shaded(shape, tone, line("M-34-2L-13-19", tone.light, 3), width=3, depth=(0, 5)), flip=flip))


def attack():
    return {"arrow_atk": _arrow(RED), "attack_go": _go("ATTACK!", 35, RED, 2),
            "attack_time": _ready("ATTACK", 22, RED, place(-1, -4, props.fist(YELLOW), scale=0.72, turn=-8))}


def defence():
    shield = shaded(symbols.SHIELD, STEEL._replace(base=WHITE), rect(0, -16, 16, 34, STEEL.base, opacity=0.5), width=1.3,
                    depth=(0, 0))
    emblem = place(0, 0, shield, scale=1.7) + place(0, 0, props.gold_star(12))
    return {"arrow_dodge": _arrow(BLUE, flip=True), "defense_go": _go("DODGE!", 40, BLUE, 7),
            "defense_time": _ready("DODGE", 22, BLUE, emblem)}


def counter():
    emblem = place(-1, 1, stamped(symbols.U_TURN, width=1.3), scale=1.55)
    return {"arrow_counteratk": _arrow(ORANGE), "counterattack_go": _go("COUNTER!", 30, ORANGE, 4),
            "counterattack_time": _ready("COUNTER", 20, ORANGE, emblem)}


def _knock_out_letter(letter, x, turn):
    """A letter with its full stop."""
    gloss = path("M-80-80H80V-20Q0 0-80-10Z", WHITE, opacity=0.25)
    pieces = ((cut_letter(letter, 108), x, 0, 9), (symbols.box(17, 17, 4), x + 68, 45, 7))

    def each(paint):
        return "".join(place(x, y - 5, paint(shape, depth), turn=turn) for shape, x, y, depth in pieces)

    return centred(168, 160, each(lambda shape, depth: outline(swept(shape, depth), 8.5)),
                   each(lambda shape, depth: outline(swept(shape, depth), 6.5, WHITE)),
                   each(lambda shape, depth: raised(shape, GOLD, ORANGE.shade, gloss, depth=depth, width=3.8, bevel=3)))


def _woosh(size, shards):
    """One stage of the explosion behind the letters, which stand 20 to the left of its centre."""
    dice = random.Random(11)
    splinters = []
    for i in range(16):
        angle = 22.5 * (i + 0.5)
        near, far = shards * dice.uniform(0.68, 0.8), shards * dice.uniform(0.92, 1)
        corners = [polar(near, angle), polar(far, angle - 1.6), polar(far * 0.97, angle + 1.6)]
        splinters.append(inked(polygon([(x * 196, y * 133) for x, y in corners]), WHITE if i % 2 else YELLOW.base, width=1.3))
    blast = burst(196 * size, 122 * size, 16, 32 * size, 6, 2.6)
    core = burst(170 * size, 100 * size, 16, 32 * size, 6, 2.6)
    stars = [place(x * shards, y * shards, props.gold_star(radius * shards), turn=x)
             for x, y, radius in ((-174, -92, 14), (176, -94, 11), (168, 104, 15), (-176, 100, 10))]
    return centred(440, 272, place(-20, 0, *splinters,
                                   inked(blast, YELLOW.base, halftone(196, 122, ORANGE.base, 7), group(core, fill=RED.base),
                                         clip(core, rays(220, RED.shade, 16, opacity=0.6)), width=3.5), *stars))


def knock_out():
    return {
        "k": _knock_out_letter("K", -22, -3),
        "o": _knock_out_letter("O", -7, 3),
        **{f"vush{stage:02}": _woosh(size, shards)
           for stage, (size, shards) in enumerate(((0.35, 0.5), (0.7, 0.8), (1, 0.95), (0.92, 1)), start=1)},
    }
