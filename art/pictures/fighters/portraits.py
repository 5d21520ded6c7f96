"""The small pictures of the cast: status cards, HUD thumbs and the results screen's photographs."""

import palette
import svg
from palette import WHITE, mix

from .cast import FIGHTERS
from .janitor import Janitor
from .pen import Pen

_BACKDROPS = {
    "nerd": palette.TEAL,
    "cheerleader": palette.PURPLE,
    "quarterback": palette.BLUE,
    "teacher": palette.ORANGE,
    "principal": palette.GREEN,
    "janitor": palette.PINK,
}
_BY_NAME = {character.__name__.lower(): character for character in (*FIGHTERS.values(), Janitor)}
ENDGAME_NAMES = tuple(_BY_NAME)


def bust(character):
    """A drawing of a character at ease, its head about 100 units high and centred on the origin."""
    pen = Pen()
    figure = character(pen, character.poses["idle"].but(**character.portrait))
    figure.draw()
    return svg.place(*-figure.head_centre, pen.markup(character.__name__))


def _backdrop(character, x, y):
    """Rays of the character's colour, spreading from a point."""
    tone = _BACKDROPS[character.__name__.lower()]
    rays = [svg.polygon([(0, 0), svg.polar(150, angle), svg.polar(150, angle + 15)], mix(tone.base, tone.light, 0.6))
            for angle in range(0, 360, 30)]
    return svg.place(x, y, svg.circle(0, 0, 150, tone.base), *rays)


def status_portrait(tag):
    """A school photograph, taped to the card."""
    window = svg.rect(-39, -55, 78, 111, radius=2)
    tape = svg.place(0, -60, svg.inked(svg.rect(-16, -3.5, 32, 8), palette.YELLOW.light, width=0.9), turn=-3)
    return svg.centred(
        93, 132, svg.inked(svg.rect(-44, -60, 88, 123, radius=3), WHITE, width=1.8), svg.outline(window, 1),
        svg.clip(window, _backdrop(FIGHTERS[tag], 0, -10), svg.place(0, -8, bust(FIGHTERS[tag]), scale=0.68)), tape)


def hud_thumb(tag):
    disc = svg.circle(0, 0, 24)
    return svg.centred(
        58, 58, svg.inked(svg.circle(0, 0, 26.3), WHITE), svg.outline(disc, 0.8),
        svg.clip(disc, _backdrop(FIGHTERS[tag], 0, 0), svg.place(-1, -0.5, bust(FIGHTERS[tag]), scale=0.45)))


def endgame_portrait(name):
    window = svg.rect(-25, -25, 50, 50, radius=6)
    return svg.centred(
        60, 60, svg.inked(svg.rect(-27.5, -27.5, 55, 55, radius=9), WHITE), svg.outline(window, 0.9),
        svg.clip(window, _backdrop(_BY_NAME[name], 0, 0), svg.place(1, -1, bust(_BY_NAME[name]), scale=0.46)))
