"""What flashes up during a fight: the warnings, the signals and the knock-out."""

import random

from palette import BLUE, INK, NAVY, ORANGE, RED, STEEL, WHITE, YELLOW, mix
from svg import centred, circle, clip, group, inked, line, outline, path, place, polar, polygon, rect, shaded

from . import materials, props, symbols
from .icons import rays
from .lettering import cut_letter, raised, stamped, swept, text
from .symbols import burst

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
    blast = burst(156, 62, 15, 0.74, seed)
    letters = text(word, height, tracking=1.5, slant=10)
    return centred(
        324, 134, outline(blast, 5), outline(blast, 2.6, WHITE),
        inked(blast, tone.base, group(rays(190, tone.light, 18, opacity=0.5), transform="scale(1 0.45)"), width=0),
        place(-1, -3, raised(letters, (WHITE, YELLOW.light, YELLOW.base), mix(tone.shade, INK, 0.3), width=3.4), turn=-4))


def _arrow(tone, flip=False):
    shape = path("M-44 0L-8-28V-13H42L34 0L42 13H-8V28Z")
    return centred(96, 66, place(0, 0, shaded(shape, tone, line("M-34-2L-13-19", tone.light, 3), width=3, depth=(0, 5)), flip=flip))


def attack():
    return {"arrow_atk": _arrow(RED), "attack_go": _go("ATTACK!", 38, RED, 2),
            "attack_time": _ready("ATTACK", 22, RED, place(-1, -4, props.fist(YELLOW), scale=0.72, turn=-8))}


def defence():
    shield = shaded(symbols.SHIELD, STEEL._replace(base=WHITE), rect(0, -16, 16, 34, STEEL.base, opacity=0.5), width=1.3,
                    depth=(0, 0))
    emblem = place(0, 0, shield, scale=1.7) + place(0, 0, props.gold_star(12))
    return {"arrow_dodge": _arrow(BLUE, flip=True), "defense_go": _go("DODGE!", 40, BLUE, 7),
            "defense_time": _ready("DODGE", 22, BLUE, emblem)}


def counter():
    emblem = place(-1, 1, stamped(symbols.U_TURN, width=1.3), scale=1.55)
    return {"arrow_counteratk": _arrow(ORANGE), "counterattack_go": _go("COUNTER!", 33, ORANGE, 4),
            "counterattack_time": _ready("COUNTER", 20, ORANGE, emblem)}


def _knock_out_letter(letter, turn, *details):
    shape = cut_letter(letter, 128)
    solid = swept(shape, 11)
    gloss = path("M-80-80H80V-22Q0-2-80-12Z", WHITE, opacity=0.25)
    return centred(160, 192, place(-3, -6, outline(solid, 10), outline(solid, 7.5, WHITE),
                                   raised(shape, GOLD, RED.shade, gloss, *details, depth=11, width=4.5, bevel=3.5), turn=turn))


def _woosh(size, shards):
    """One stage of the explosion behind the letters, which stand 20 to the left of its centre."""
    dice = random.Random(11)
    splinters = []
    for i in range(18):
        angle = 20 * i + dice.uniform(-6, 6)
        near, far = shards * dice.uniform(0.68, 0.8), shards * dice.uniform(0.92, 1)
        corners = [polar(near, angle), polar(far, angle - 1.6), polar(far * 0.97, angle + 1.6)]
        splinters.append(inked(polygon([(x * 196, y * 132) for x, y in corners]), WHITE if i % 2 else YELLOW.base, width=1.3))
    blast = burst(192 * size, 128 * size, 14, 0.68, 6)
    core = burst(160 * size, 102 * size, 14, 0.68, 6)
    stars = [place(x * shards, y * shards, props.gold_star(radius * shards), turn=x)
             for x, y, radius in ((-158, -92, 14), (160, -84, 11), (150, 96, 15), (-166, 80, 10))]
    return centred(440, 272, place(-20, 0, *splinters,
                                   inked(blast, RED.base, group(core, fill=ORANGE.base),
                                         clip(core, rays(220, YELLOW.base, 16, opacity=0.55)), width=3.5), *stars))


def knock_out():
    return {
        "k": _knock_out_letter("K", -6, line("M-56 18l14 4l5-8l9 6", INK, 2)),
        "o": _knock_out_letter("O", 5, line("M24-70l-5 14l9 6l-6 13", INK, 2)),
        **{f"vush{stage:02}": _woosh(size, shards)
           for stage, (size, shards) in enumerate(((0.35, 0.5), (0.7, 0.8), (1, 0.95), (0.92, 1)), start=1)},
    }
