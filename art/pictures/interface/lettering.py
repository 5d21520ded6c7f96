"""Words as outlines, and the treatments that make them stand out."""

import functools
import math
from pathlib import Path

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from palette import BOLD, FINE, WHITE
from svg import clip, gradient, group, outline, path, place, through

_FONTS = Path("/usr/share/fonts/opentype")
HEAVY = _FONTS / "league-spartan/LeagueSpartan-Black.otf"
HAND = _FONTS / "bwht/BecauseWeMentor-Regular.otf"

# The hand-cut capitals of the title and the knock-out, as contours about 100 high round the origin.
_CUT_LETTERS = {
    "K": [
        [
            (-42, -50),
            (-10, -53),
            (-11, -17),
            (11, -55),
            (47, -49),
            (17, -4),
            (50, 47),
            (13, 54),
            (-11, 13),
            (-11, 51),
            (-39, 50),
        ]
    ],
    "E": [
        [
            (-31, -50),
            (32, -53),
            (30, -25),
            (-3, -25),
            (-3, -13),
            (23, -14),
            (22, 11),
            (-3, 11),
            (-3, 24),
            (32, 22),
            (31, 51),
            (-29, 50),
        ]
    ],
    "L": [[(-30, -51), (1, -52), (-1, 22), (31, 20), (30, 51), (-28, 50)]],
    "V": [[(-44, -49), (-12, -53), (0, 6), (13, -53), (44, -49), (16, 51), (-16, 51)]],
    "A": [
        [(-17, -51), (17, -52), (44, 48), (13, 52), (10, 35), (-10, 35), (-13, 52), (-44, 48)],
        [(0, -19), (-6.5, 12), (6.5, 12)],
    ],
    "N": [[(-38, -50), (-11, -52), (11, -6), (10, -51), (39, -52), (37, 50), (11, 51), (-11, 5), (-9, 51), (-37, 50)]],
    "O": [
        [(-23, -52), (23, -54), (44, -31), (42, 31), (21, 53), (-23, 52), (-43, 31), (-44, -30)],
        [(-4, -24), (-9, -18), (-8, 19), (-3, 24), (4, 24), (9, 18), (10, -19), (5, -24)],
    ],
}


@functools.cache
def _load(file):
    font = TTFont(file)
    return font.getGlyphSet(), font.getBestCmap()


def text(words, height, fill=None, font=HEAVY, tracking=0, slant=0, **attributes):
    """One path of the words, centred on the origin, with capitals `height` high; `slant` is in degrees."""
    glyphs, names = _load(file=font)
    capital = BoundsPen(glyphs)
    glyphs["H"].draw(capital)
    _, bottom, _, top = capital.bounds
    scale = height / (top - bottom)

    line, x = RecordingPen(), 0
    for character in words:
        glyph = glyphs[names[ord(character)]]
        glyph.draw(TransformPen(line, (1, 0, 0, 1, x, -(top + bottom) / 2)))
        x += glyph.width + tracking / scale
    pen = SVGPathPen(None, ntos=lambda number: f"{number:.2f}")
    lean = scale * math.tan(math.radians(slant))
    line.replay(TransformPen(pen, (scale, 0, lean, -scale, (tracking - x * scale) / 2, 0)))
    return path(pen.getCommands(), fill, **attributes)


def cut_letter(letter, height):
    scale = height / 100
    return path("".join(through((x * scale, y * scale) for x, y in contour) + "Z" for contour in _CUT_LETTERS[letter]))


def stamped(shape, fill=WHITE, width=FINE, drop=1.2):
    """Small lettering or a symbol, with an outline that is heavier below."""
    return place(0, drop, outline(shape, width)) + outline(shape, width) + group(shape, fill=fill)


def swept(shape, depth):
    """The shape smeared `depth` downwards and a little to the right."""
    return "".join(place(step * 0.2, step / 2, shape) for step in range(round(2 * depth) + 1))


def raised(shape, colours, side, *details, depth=5, width=BOLD, bevel=1.5):
    """A solid letter: a face graded through `colours`, with a lit edge, on sides of the colour `side`."""
    solid = swept(shape, depth)
    face = clip(shape, group(shape, fill=WHITE), place(bevel * 0.6, bevel, gradient(shape, *colours)), *details)
    return outline(solid, width) + group(solid, fill=side) + outline(shape, width * 0.45) + face
