"""The title, the window icon and the two studios' logos."""

from fighters import FIGHTERS, bust
from palette import CHALK, INK, ORANGE, PINK, RED, TEAL, WHITE, YELLOW
from svg import centred, circle, clip, group, inked, line, outline, path, place, rect, shaded, star

from . import materials, props
from .cues import GOLD
from .lettering import HAND, cut_letter, raised, stamped, swept, text
from .symbols import box, burst, halftone, rays, sparkle

# Letter, x, y, height and turn.
_TITLE = (
    ("K", -136, 0, 88, -8),
    ("E", -77, 0, 66, -4),
    ("L", -35, -4, 66, -2),
    ("V", 5, -8, 66, 0),
    ("A", 50, -3, 66, 2),
    ("N", 104, -2, 66, 4),
    ("E", 153, 3, 70, 8),
)
# Who looks over the letters, from the back row to the front, and where.
_CAST = (("teacher", -116, -50), ("cheer", 112, -42), ("foot", -58, -44), ("principal", 58, -42), ("nerd", 0, -46))


def _gold_letter(letter, height):
    gloss = path(f"M-60-60H60V{-height * 0.14}Q0 {height * 0.02}-60 {-height * 0.06}Z", WHITE, opacity=0.22)
    return raised(
        cut_letter(letter, height), GOLD, ORANGE.shade, gloss, depth=height / 10, width=height / 22, bevel=height / 34
    )


def _doodles():
    noughts = line(
        "M-5-15V15M5-15V15M-15-5H15M-15 5H15M-13-13l5 5m0-5l-5 5M-2.5-2.5l5 5m0-5l-5 5M8 8l5 5m0-5l-5 5", CHALK, 1.3
    ) + circle(10, -10, 2.8, "none", stroke=CHALK, stroke_width=1.3)
    plane = line("M-14 2L16-10L4 12L-1 5ZM-1 5L16-10M-1 5L-3 12L2 9", CHALK, 1.4)
    trail = line("M186-50C176-42 162-52 166-62C172-70 178-56 158-56", CHALK, 1.2, stroke_dasharray="3 4")
    return materials.chalked(
        place(-182, -68, text("2+2=", 10, CHALK, HAND), place(2, 15, text("POW!", 11, PINK.light, HAND)), turn=-12),
        place(-198, 76, noughts, turn=-10),
        place(200, -58, plane, turn=-12),
        trail,
        place(
            196,
            78,
            text("A+", 15, PINK.light, HAND),
            line("M6-14C-24-20-26 16 0 15C22 14 22-14-2-16", PINK.light, 1.2),
            turn=10,
        ),
        *(
            place(x, y, star(6, 2.6, fill="none", stroke=YELLOW.light, stroke_width=1.2), turn=x)
            for x, y in ((-162, 86), (162, 84))
        ),
        opacity=0.8,
    )


def title():
    blast = burst(212, 68, 26, 19, 4, 2.9)
    backing = "".join(
        place(x, y, swept(cut_letter(letter, height), height / 10), turn=turn) for letter, x, y, height, turn in _TITLE
    )
    letters = [place(x, y, _gold_letter(letter, height), turn=turn) for letter, x, y, height, turn in _TITLE]
    cast = [place(x, y, bust(FIGHTERS[tag]), scale=0.56, turn=x / 14, flip=x > 0) for tag, x, y in _CAST]
    pencil = place(0, 0, props.pencil(146, rim=1.6), scale=1.3) + place(
        0, 0, text("SCHOOL BRAWL", 9.5, INK, tracking=1.2)
    )
    return centred(
        444,
        200,
        _doodles(),
        place(
            0,
            10,
            materials.dropped(blast, 3, 4),
            inked(
                blast,
                RED.base,
                group(rays(260, RED.light, 20, opacity=0.4), transform="scale(1 0.45)"),
                halftone(214, 70, RED.shade),
                width=3,
            ),
        ),
        clip(rect(-222, -100, 444, 130), *cast),
        place(-3, 24, outline(backing, 9), outline(backing, 6.5, WHITE), *reversed(letters), scale=0.88),
        place(12, 72, pencil, turn=-1),
        place(-153, -7, sparkle(12, WHITE)),
        place(153, 2, sparkle(9, WHITE)),
    )


def window_icon():
    tile = box(118, 118, 26)
    initial = outline(swept(cut_letter("K", 46), 4.6), 5, WHITE) + _gold_letter("K", 46)
    return centred(
        128,
        128,
        inked(
            tile,
            RED.base,
            rays(100, RED.light, opacity=0.5),
            inked(burst(62, 62, 12, 16, 3), YELLOW.base),
            place(5, -3, bust(FIGHTERS["nerd"]), scale=0.86),
            width=3.5,
        ),
        place(-38, 33, initial, turn=-8, scale=0.9),
    )


def studios():
    # Vorlane: a lane that winds into the sunrise. Brenvik: a boat whose sail is a sound wave.
    lane = path("M1 0C-22 9 22 12-24 38H20C40 10-8 9 4 0Z")
    vorlane = inked(
        circle(0, 0, 35),
        ORANGE.base,
        place(2, -4, rays(50, ORANGE.light)),
        inked(circle(2, -4, 15), YELLOW.base),
        inked(path("M-40-2Q-22-14 2 0Q22-12 40-4V40H-40Z"), TEAL.base, path("M-40 20Q0 2 40 14V40H-40Z", TEAL.shade)),
        inked(lane, WHITE, line("M-2 8C12 16 12 22 0 36", INK, 1.5, stroke_dasharray="3 4"), width=1.5),
        width=3,
    )
    sail = "".join(
        inked(rect(x - 1.7, 4 - height, 3.4, height, radius=1.7), WHITE, width=1)
        for x, height in ((-11, 8), (-5.5, 15), (0, 21), (5.5, 13), (11, 7))
    )
    hull = shaded(path("M-17 4Q-13 8-8 8H8Q13 8 17 4Q15 16 5 16H-5Q-15 16-17 4Z"), YELLOW, width=1.2, depth=(0, 2))
    return {
        "logo_vorlane": centred(
            220,
            128,
            place(0, -22, circle(0, 0, 40, WHITE), vorlane),
            place(0, 41, raised(text("VORLANE", 25, tracking=2.5), (WHITE, WHITE), ORANGE.shade, depth=3, width=2.4)),
        ),
        "logo_brenvik": centred(
            150,
            52,
            place(-49, 0, inked(circle(0, 0, 23), TEAL.base), sail, hull),
            place(26, -5, stamped(text("BRENVIK", 14, tracking=0.5))),
            place(26, 12, text("SOUND", 8, TEAL.light, tracking=6)),
        ),
    }
