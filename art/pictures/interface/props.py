"""Things from a school bag, drawn round the origin. The large ones are about 90 units high."""

from palette import (
    BLUE,
    BROWN,
    FINE,
    GREEN,
    INK,
    MEDIUM,
    NAVY,
    ORANGE,
    PAPER,
    PINK,
    PURPLE,
    RED,
    SKIN,
    STEEL,
    TEAL,
    WHITE,
    WOOD,
    YELLOW,
    Tone,
    mix,
)
from svg import circle, ellipse, inked, line, outline, path, place, rect, shaded, star

from . import symbols
from .lettering import stamped, text
from .symbols import box

_LINE = 2.5
_CHINA = Tone(WHITE, "#cfd3e6", WHITE)


def shine(d, width=3):
    return line(d, WHITE, width, opacity=0.75)


def twinkles(*places):
    """Sparkles at (x, y, size)."""
    return "".join(place(x, y, inked(symbols.sparkle(size), YELLOW.light, width=1.1)) for x, y, size in places)


def gold_star(radius, tone=YELLOW):
    return shaded(star(radius, radius * 0.52), tone, width=min(MEDIUM, radius / 6), depth=(radius / 9, radius / 6))


def coin(radius):
    emblem = star(8.5, 4.2)
    face = shaded(
        circle(0, 0, 15),
        YELLOW,
        circle(0, 0, 11, YELLOW.shade),
        circle(0.5, 0.8, 10.2, mix(*YELLOW[:2], 0.45)),
        place(0.5, 1.5, emblem, fill=ORANGE.shade),
        place(0, 0.4, emblem, fill=YELLOW.light),
        shine("M-12.2-4A13 13 0 0 1-4-12.2", 1.6),
        width=min(2.2, 32 / radius),
        depth=(1, 1.4),
    )
    return place(0, 0, face, scale=radius / 15)


def coin_stack(x, y, count):
    """Coins lying on one another, the lowest at (x, y)."""
    edge = path("M-18-3V3A18 7 0 0 0 18 3V-3Z")
    milling = "".join(line(f"M{at} 0v12", ORANGE.shade, 1) for at in (-14, -3, 3, 9, 14))
    one = (
        inked(edge + ellipse(0, -3, 18, 7), YELLOW.shade, milling, rect(-11, 0, 5, 12, YELLOW.light), width=1.6)
        + ellipse(0, -3, 18, 7, YELLOW.base)
        + ellipse(0, -3, 12, 4.2, "none", stroke=YELLOW.shade, stroke_width=1.3)
    )
    return "".join(place(x + (0, 1.5, -1, 1, -1.5)[i % 5], y - 7.5 * i, one) for i in range(count))


def coin_bag():
    sack = path("M-12-22C-30-12-41 6-40 22Q-39 41 0 41Q39 41 40 22C41 6 30-12 12-22Z")
    neck = path("M-12-22Q-22-30-24-39Q-15-44-8-39Q0-46 8-39Q16-44 24-39Q22-30 12-22Z")
    return (
        shaded(neck, WOOD, line("M-6-24L-9-35M6-24L9-35", WOOD.shade, 2), width=_LINE)
        + shaded(
            sack,
            WOOD,
            line("M-8-19L-15-9M8-19L15-10", WOOD.shade, 2),
            line("M-25-2Q-33 8-33 19", WOOD.light, 4),
            width=_LINE,
            depth=(7, 6),
        )
        + shaded(rect(-16, -26, 32, 7, radius=3.5), RED, depth=(0, 2))
        + place(0, 13, coin(18))
    )


def coffee():
    mug = path("M-30-17H22V20Q22 40 4 40H-12Q-30 40-30 20Z")
    handle = path("M20-8H28Q43-8 43 8Q43 27 20 28V19Q34 18 34 8Q34 1 27 1H20Z")
    steam = "".join(
        place(
            x,
            y,
            inked(path("M0 0C-9-6-2-11-3-14C-4-18-4-21 1-25C0-19 8-16 6-9C5-5 2-4 0 0Z"), WHITE, width=1.3),
            scale=size,
        )
        for x, y, size in ((-18, -28, 0.7), (-4, -26, 0.95), (10, -28, 0.7))
    )
    bean = place(
        -4, 15, inked(ellipse(0, 0, 6.5, 9), BROWN.base, line("M0-9C-4-3 4 3 0 9", INK, 1.3), width=1.2), turn=25
    )
    return (
        shaded(handle, TEAL, width=_LINE)
        + shaded(
            mug,
            TEAL,
            path("M-30 1Q-4 9 22 1V23Q-4 31-30 23Z", PAPER.base),
            path("M15 3L22 1V23L15 25Z", PAPER.shade),
            shine("M-24-6V20"),
            width=_LINE,
            depth=(7, 4),
        )
        + bean
        + inked(
            ellipse(-4, -17, 26, 8),
            TEAL.light,
            ellipse(-4, -16, 22, 5.6, BROWN.shade),
            ellipse(-6, -14.8, 14, 2.8, BROWN.light),
        )
        + steam
    )


def energy_drink():
    can = path("M-17-39H17L23-30V32L18 40Q0 44-18 40L-23 32V-30Z")
    metal = path("M-30-45H30V-31Q0-25-30-31Z", STEEL.base) + path("M-30 31Q0 38 30 31V50H-30Z", STEEL.base)
    body = shaded(
        can,
        PURPLE,
        path("M-24 12L24-14V2L-24 28Z", PINK.base),
        metal,
        line("M-30-31Q0-25 30-31M-30 31Q0 38 30 31", INK, FINE),
        rect(16, -45, 8, 95, INK, opacity=0.2),
        shine("M-17-23V24"),
        width=_LINE,
        depth=(0, 0),
    )
    lid = inked(ellipse(0, -39, 18, 4.5), STEEL.light, ellipse(0, -38.5, 14, 2.8, STEEL.shade))
    tab = place(2, -43, inked(box(11, 5, 2.5), STEEL.light, circle(2, 0, 1.3, INK), width=1.2), turn=-28)
    zaps = "".join(
        place(x, y, inked(symbols.BOLT, YELLOW.base, width=2.4), scale=0.6, turn=turn)
        for x, y, turn in ((-39, -14, -35), (39, 12, 20))
    )
    return zaps + place(
        0, 0, body, lid, tab, place(0, 2, stamped(symbols.BOLT, YELLOW.base, 1.1, 0.8), scale=1.5), turn=10
    )


def plasters():
    def plaster(turn, *details):
        holes = "".join(
            circle(side * x, y, 1.2, SKIN.shade)
            for side in (-1, 1)
            for x, y in ((24, -6), (24, 5), (30, -0.5), (36, -6), (36, 5))
        )
        return place(0, 0, shaded(box(94, 30, 15), SKIN, holes, *details, width=_LINE, depth=(1, 4)), turn=turn)

    pad = inked(box(32, 32), WHITE, rect(-16, 11, 32, 5, _CHINA.shade), width=1.3)
    return (
        plaster(40)
        + plaster(-35, pad, shine("M-40-7Q-37-11-30-11", 2))
        + place(0, 0, shaded(symbols.HEART, RED, width=1.6), scale=0.7, turn=-12)
    )


def first_aid_kit():
    handle = path("M-19-24V-33Q-19-41-11-41H11Q19-41 19-33V-24H11V-33H-11V-24Z")
    clasps = "".join(shaded(rect(x, -18, 10, 13, radius=2), STEEL, width=FINE, depth=(1, 2)) for x in (-36, 26))
    case = shaded(
        rect(-46, -26, 92, 66, radius=10),
        RED,
        rect(-46, -12, 92, 4, RED.shade),
        line("M-46-12H46", INK, FINE),
        line("M-38-22H30", RED.light, 3),
        width=_LINE,
        depth=(4, 6),
    )
    badge = shaded(circle(0, 11, 19), _CHINA, width=FINE) + place(
        0, 11, inked(symbols.plus(24, 9), GREEN.base, width=1.2)
    )
    return place(0, 0, shaded(handle, NAVY, width=_LINE), case, clasps, badge, turn=-5)


def no_adverts():
    screen = inked(rect(-37, -22, 60, 46, radius=9), BLUE.light, path("M-37 8L-7-22H7L-37 22Z", WHITE, opacity=0.5))
    aerial = line("M-20-43L-4-30L10-45", INK, _LINE) + inked(
        circle(-20, -43, 2) + circle(10, -45, 2), STEEL.light, width=FINE
    )
    knobs = "".join(inked(circle(33, y, 3.5), PAPER.base, width=FINE) for y in (-14, -2))
    television = (
        aerial
        + line("M-28 30L-32 39M28 30L32 39", INK, 5)
        + shaded(box(88, 62, 11), ORANGE, width=_LINE, depth=(3, 4))
        + screen
        + knobs
        + place(-7, 0, stamped(text("ADS", 17, tracking=0.5)))
    )
    ban = shaded(circle(0, 0, 20), RED, width=_LINE) + place(0, 0, stamped(symbols.CROSS, width=1), scale=1.35)
    return place(-5, 0, television, turn=-6) + place(34, 27, ban)


def game_pad():
    pad = path("M-15-14H15Q25-14 28 5Q30 16 22 16Q17 16 12 8H-12Q-17 16-22 16Q-30 16-28 5Q-25-14-15-14Z")
    return (
        shaded(pad, _CHINA, depth=(1, 3))
        + place(-14, -3, symbols.plus(13, 4.6, INK))
        + inked(circle(11, -0.5, 2.6), RED.base, width=1)
        + inked(circle(18, -5.5, 2.6), YELLOW.base, width=1)
    )


def pencil(length, rim, tone=YELLOW):
    """It lies level and points to the right, with a white rim round its outline."""
    end = length / 2
    whole = path(f"M{4 - end}-6H{end - 17}L{end} 0L{end - 17} 6H{4 - end}q-4 0-4-4v-4q0-4 4-4Z")
    backing = outline(whole, MEDIUM + 2 * rim) + outline(whole, MEDIUM + rim, WHITE)
    return backing + inked(
        whole,
        tone.base,
        rect(-end, 2, length, 4, tone.shade),
        rect(-end, -6, length, 3, tone.light),
        rect(-end, -6, 10, 12, PINK.base),
        inked(rect(10 - end, -7, 6, 14), STEEL.light, width=1),
        inked(path(f"M{end - 18}-7l2 3.5l-2 3.5l2 3.5l-2 3.5H{end}V-7Z"), SKIN.light, width=1),
        rect(end - 6, -6, 6, 12, INK),
    )


def fist(sleeve=RED):
    """A raised fist, about 60 across, with its wrist below."""
    palm = path("M-25-8H27V10Q26 22 15 28V40H-15V28Q-25 22-25 8Z")
    fingers = [
        rect(-26 + 13.2 * i, top, 13.2, bottom - top, radius=6.2)
        for i, (top, bottom) in enumerate(((-22, 5), (-27, 6), (-30, 4), (-28, 2)))
    ]
    thumb = path("M26-9Q34-4 31 8Q28 19 17 24Q11 18 13 10L1 9Q-5 8-4 2Q-3-4 3-4Z")
    return (
        outline(palm + "".join(fingers) + thumb, 2.8)
        + shaded(
            palm,
            SKIN,
            rect(-25, -8, 52, 19, SKIN.shade),
            line("M-3 15Q2 19 2 25", SKIN.shade, 2),
            width=0,
            depth=(4, 0),
        )
        + "".join(shaded(finger, SKIN, width=1.4, depth=(2.5, 3)) for finger in fingers)
        + "".join(
            line(f"M{-22 + 13.2 * i} {top}q1-2.5 3-2.5", SKIN.light, 2) for i, top in enumerate((-15, -20, -23, -21))
        )
        + shaded(thumb, SKIN, width=0, depth=(3, 2))
        + line("M26-9L3-4.5Q-4-4-4.5 2Q-5 8.5 1 9.5L13 10.5Q12 15 14 19", INK, 1.8)
        + shaded(rect(-19, 29, 38, 15, radius=4), sleeve, rect(-19, 34, 38, 4, WHITE), width=2.4, depth=(4, 0))
    )


def pointing_hand():
    """A gloved hand whose forefinger points up."""
    fingers = rect(-12, -33, 12, 42, radius=6) + "".join(
        rect(x, top, 9.5, 24, radius=4.7) for x, top in ((-0.5, -13), (8, -10.5), (16, -6))
    )
    palm = path("M-12 0H25.5V10Q25 19 19 25H-5Q-12 20-22 6Q-26 0-22-3Q-17-6-12 3Z")
    glove = shaded(
        fingers + palm,
        _CHINA,
        line("M0-10V0M8.6-8V1M16.8-4V3M-12 2V7", INK, FINE),
        line("M2 10V17M8 10V17M14 10L13.5 17", _CHINA.shade, 1.6),
        width=2.2,
        depth=(2, 1.5),
    )
    return glove + shaded(rect(-8, 24, 30, 9, radius=3.5), BLUE, width=2.2, depth=(2, 2))


def _eyes(spread, look=0):
    return "".join(
        inked(
            ellipse(x, 0, 6, 7.5),
            WHITE,
            ellipse(x + look, 1, 3.8, 4.8, INK),
            circle(x + look - 1.3, -1, 1.5, WHITE),
            width=1.3,
        )
        for x in (-spread, spread)
    )


def happy_apple():
    apple = path("M0-24C12-34 38-30 38-2C38 22 22 39 10 37Q0 34-10 37C-22 39-38 22-38-2C-38-30-12-34 0-24Z")
    mouth = inked(
        path("M-11 11Q0 14 11 11Q9 24 0 24Q-9 24-11 11Z"), BROWN.shade, ellipse(0, 24, 7, 5, PINK.base), width=1.4
    )
    return (
        inked(path("M-2-22Q-3-34-9-40L-3-43Q4-34 3-22Z"), BROWN.base)
        + shaded(path("M3-33Q8-49 29-44Q24-27 3-33Z"), TEAL, line("M5-34L20-40", TEAL.shade, 1.3), depth=(0, 3))
        + shaded(
            apple,
            GREEN,
            shine("M-30-6Q-29-19-19-22", 4),
            ellipse(-23, 10, 6, 4, PINK.light),
            ellipse(23, 10, 6, 4, PINK.light),
            width=_LINE,
            depth=(5, 5),
        )
        + place(0, -2, _eyes(12))
        + mouth
    )


def stern_book():
    pages = inked(
        path("M-30 26H31Q27 33 31 40H-26Q-33 38-30 26Z"),
        PAPER.base,
        line("M-22 33H28M-18 36.5H28", PAPER.shade, 1.2),
        width=_LINE,
    )
    cover = shaded(
        path("M-26-40H30Q34-40 34-36V25Q34 29 30 29H-24Q-31 29-32 35V-33Q-32-40-26-40Z"),
        BLUE,
        rect(-33, -41, 10, 80, BLUE.shade),
        line("M-23-40V29", INK, 1.2),
        shine("M-17-35H8", 2.5),
        width=_LINE,
    )
    band = shaded(path("M33-24Q44-38 55-33Q48-23 33-22Q50-21 52-10Q39-9 33-22Z"), RED, depth=(0, 2)) + shaded(
        rect(-34, -29, 70, 11, radius=3), RED, depth=(0, 3)
    )
    face = (
        place(5, -4, _eyes(11, 1))
        + line("M-14-14L1-9M24-14L9-9", INK, 3.6)
        + inked(path("M-7 12L18 9Q18 21 6 21Q-5 21-7 12Z"), WHITE, line("M1 10V22M10 9V22", INK, 1), width=1.5)
    )
    return place(
        -3, 0, pages, inked(path("M10 29H19V46L14.5 42L10 46Z"), YELLOW.base, width=FINE), cover, band, face, turn=-6
    )


def scholar_skull():
    flames = "".join(
        place(
            x,
            y,
            inked(
                symbols.FLAME,
                RED.base,
                place(0, 5, symbols.FLAME, fill=ORANGE.base, scale=0.78),
                place(0, 8, symbols.FLAME, fill=YELLOW.base, scale=0.5),
                width=1.1,
            ),
            scale=2.2,
            turn=x * 0.35,
            flip=x > 0,
        )
        for x, y in ((-31, 4), (31, 4))
    )
    skull = path("M-28-8Q-28-30 0-30Q28-30 28-8V6Q28 17 17 19V30Q17 35 12 35H-12Q-17 35-17 30V19Q-28 17-28 6Z")
    socket = path("M-22-6L-4 1Q-4 12-13 12Q-23 12-22-6Z", INK) + circle(-12, 5, 3, RED.light)
    cap = (
        shaded(path("M-25-28H25V-14Q0-22-25-14Z"), NAVY)
        + shaded(path("M0-46L44-33L0-22L-44-33Z"), NAVY, depth=(0, 2.5))
        + line("M0-35L31-29V-19", YELLOW.base, 2)
        + inked(path("M29-20H33L35-8H27Z"), YELLOW.base, width=1.2)
    )
    return (
        flames
        + shaded(
            skull,
            _CHINA,
            socket,
            place(0, 0, socket, flip=True),
            path("M0 12L4.5 20H-4.5Z", INK),
            line("M-8.5 27V36M0 27V36M8.5 27V36", INK, 1.7),
            width=_LINE,
            depth=(4, 3),
        )
        + place(0, 2, cap, turn=-5)
    )


def cookie():
    chips = "".join(
        place(x, y, box(6, 5, 2, BROWN.shade), turn=x * 7) for x, y in ((-9, -8), (-11, 6), (1, 1), (2, 13), (12, 7))
    )
    biscuit = path("M4-19.5A20 20 0 1 0 19.5-3Q13-2 12-8Q4-9 4-19.5Z")
    return shaded(biscuit, Tone(WOOD.light, WOOD.base, WHITE), chips)


def light_bulb():
    glass = path("M-7 10C-7 4-15 1-15-8A15 15 0 0 1 15-8C15 1 7 4 7 10Z")
    return shaded(rect(-6.5, 9, 13, 12, radius=4), STEEL, line("M-7 15H7", INK, 1.1)) + shaded(
        glass, YELLOW, line("M-2 10L-5-4L0-1L5-4L2 10", ORANGE.shade, 1.4), shine("M-10-9Q-9-16-3-18", 2.4)
    )
