"""The title, the window icon and the two studios' logos."""

from palette import BLUE, CHALK, INK, NAVY, ORANGE, PINK, RED, TEAL, WHITE, YELLOW
from svg import centred, circle, group, inked, line, outline, path, place, rect, shaded, star

from . import materials, props
from .cues import GOLD
from .icons import rays
from .lettering import HAND, cut_letter, raised, stamped, swept, text
from .symbols import box, burst

# Letter, x, y, height and turn.
_TITLE = (("K", -136, 0, 88, -8), ("E", -77, 0, 66, -4), ("L", -35, -4, 66, -2), ("V", 5, -8, 66, 0),
          ("A", 50, -3, 66, 2), ("N", 104, -2, 66, 4), ("E", 153, 3, 70, 8))


def _gold_letter(letter, height):
    gloss = path(f"M-60-60H60V{-height * 0.14}Q0 {height * 0.02}-60 {-height * 0.06}Z", WHITE, opacity=0.22)
    return raised(cut_letter(letter, height), GOLD, ORANGE.shade, gloss, depth=height / 10, width=height / 22, bevel=height / 34)


def _doodles():
    def scrawl(words, x, y, turn, colour=CHALK):
        return place(x, y, text(words, 10, colour, HAND), turn=turn)
    noughts = line("M-5-15V15M5-15V15M-15-5H15M-15 5H15M-13-13l5 5m0-5l-5 5M-2.5-2.5l5 5m0-5l-5 5M8 8l5 5m0-5l-5 5", CHALK, 1.3)
    plane = line("M-14 2L16-10L4 12L-1 5ZM-1 5L16-10M-1 5L-3 12L2 9", CHALK, 1.4)
    return materials.chalked(
        scrawl("2+2=POW!", -172, -68, -9), scrawl("NO RUNNING", 166, 72, -7, PINK.light),
        place(-192, 66, noughts, circle(10, -10, 2.8, "none", stroke=CHALK, stroke_width=1.3), turn=-10),
        place(192, -66, plane), line("M176-60C160-50 150-72 162-72C172-70 150-52 132-66", CHALK, 1.2, stroke_dasharray="3 4"),
        *(place(x, y, star(7, 3, fill="none", stroke=YELLOW.light, stroke_width=1.2), turn=x) for x, y in ((-150, 72), (208, 40))),
        opacity=0.8)


def title():
    blast = burst(206, 80, 17, 0.76, 9)
    backing = "".join(place(x, y, swept(cut_letter(letter, height), height / 10), turn=turn) for letter, x, y, height, turn in _TITLE)
    letters = [place(x, y, _gold_letter(letter, height), turn=turn) for letter, x, y, height, turn in _TITLE]
    return centred(
        444, 172, _doodles(), materials.dropped(blast, 3, 4),
        inked(blast, RED.base, group(rays(260, RED.shade, 20, opacity=0.55), transform="scale(1 0.45)"), width=3),
        place(-4, -6, outline(backing, 9), outline(backing, 6.5, WHITE), *reversed(letters)),
        place(6, 52, place(0, 0, props.pencil(150), scale=1.55), place(2, 0, text("SCHOOL BRAWL", 10.5, INK, tracking=1.6)), turn=-2),
        props.twinkles((-166, -44, 9), (170, -34, 7)))


def window_icon():
    tile = box(116, 116, 26)
    return centred(128, 128, inked(tile, BLUE.base, rays(100, BLUE.light, opacity=0.4), inked(burst(60, 60, 10, 0.7, 3), RED.base), width=4),
                   place(-3, -4, outline(swept(cut_letter("K", 72), 7), 6.5, WHITE), _gold_letter("K", 72), turn=-8))


def studios():
    # Vorlane: a road that runs into the sunrise and forms a V. Brenvik: a boat whose sail is a sound wave.
    road = (circle(0, -4, 17, YELLOW.base) + path("M-40 2Q-20-8 0 2Q20-8 40 2V40H-40Z", NAVY.base)
            + path("M-27-20H-13L0 11L13-20H27L7 25H-7Z", WHITE, stroke=INK, stroke_width=2))
    vorlane = inked(circle(0, 0, 35), ORANGE.base, place(0, -4, rays(50, ORANGE.light)), road, width=3)
    sail = "".join(inked(rect(x - 1.7, 4 - height, 3.4, height, radius=1.7), WHITE, width=1)
                   for x, height in ((-11, 8), (-5.5, 15), (0, 21), (5.5, 13), (11, 7)))
    hull = shaded(path("M-17 4Q-13 8-8 8H8Q13 8 17 4Q15 16 5 16H-5Q-15 16-17 4Z"), YELLOW, width=1.2, depth=(0, 2))
    return {
        "logo_vorlane": centred(
            220, 128, place(0, -22, circle(0, 0, 40, WHITE), vorlane),
            place(0, 41, raised(text("VORLANE", 25, tracking=2.5), (WHITE, WHITE), ORANGE.shade, depth=3, width=2.4))),
        "logo_brenvik": centred(
            150, 52, place(-49, 0, inked(circle(0, 0, 23), TEAL.base), sail, hull),
            place(26, -5, stamped(text("BRENVIK", 14, tracking=0.5))), place(26, 12, text("SOUND", 8, TEAL.light, tracking=6))),
    }
