"""Eyes, brows and mouths: one set of expressions, fitted to each head by a `Face`."""

from dataclasses import dataclass

from palette import INK

from .colours import BLUSH, MOUTH, TONGUE, WHITE
from .curves import box, oval, ribbon, spline


@dataclass(frozen=True)
class Expression:
    """Pairs are (near eye, far eye). A lid or brow is (height, slope); a positive slope frowns."""

    eyes: str
    mouth: str
    brows: tuple
    lids: tuple = ((1.2, 0), (1.2, 0))
    jaw: float = 0


EXPRESSIONS = {
    "grin": Expression("open", "grin", ((0, 16), (0, 16)), ((0.7, 14), (0.7, 14))),
    "eager": Expression("open", "smile", ((3, 14), (4, 10)), ((0.88, 12), (0.9, 12))),
    "stern": Expression("open", "frown", ((-1, 20), (6, -6)), ((0.4, 12), (0.7, 4))),
    "scowl": Expression("open", "snarl", ((-2, 22), (-2, 22)), ((0.55, 20), (0.55, 20))),
    "weary": Expression("open", "smirk", ((0, -8), (3, -10)), ((0.2, -5), (0.2, -5))),
    "shout": Expression("open", "shout", ((-2, 28), (-2, 28)), ((0.55, 27), (0.55, 27)), jaw=8),
    "wince": Expression("squeezed", "gritted", ((1, -20), (1, -20)), jaw=2),
    "shock": Expression("popping", "wail", ((11, -22), (8, -26)), jaw=10),
    "smug": Expression("open", "smirk", ((-2, 8), (8, -12)), ((0.15, 0), (0.3, -3))),
    "out": Expression("crossed", "lolling", ((3, -22), (3, -22)), jaw=3),
}


@dataclass(frozen=True)
class Face:
    """Where one character's features sit. An eye is (x, y, half width, half height)."""

    skin: str
    iris: str
    brow_colour: str
    eyes: tuple
    mouth: tuple
    mouth_scale: float = 1
    brow_weight: float = 4
    brow_gap: float = 4
    lid_colour: str | None = None
    lips: str | None = None
    lashes: bool = False
    buck_teeth: bool = False

    def draw_eyes(self, pen, expression):
        for side, (x, y, rx, ry), lid in reversed(list(zip((1, -1), self.eyes, expression.lids))):
            with pen.at((x, y), stretch=(side, 1)):
                if expression.eyes == "open":
                    self._open_eye(pen, rx, ry, side, lid)
                elif expression.eyes == "popping":
                    grown = 1.3 if side > 0 else 1.05
                    pen.patch(oval(0, -2, rx * grown, ry * grown), WHITE, line=1.6)
                    pen.dot(2 if side > 0 else -2, -5 if side > 0 else 2, 2.4 if side > 0 else 1.8)
                elif expression.eyes == "squeezed":
                    pen.stroke(f"{-rx},{-ry * .6} 0,{-ry * .35} {rx * .8},2", 3.8, taper=(0.4, 1, 1))
                    pen.stroke(f"{-rx * .9},{ry * .6} 0,{ry * .3} {rx * .8},2", 3.2, taper=(0.4, 1, 1))
                    pen.stroke(f"{-rx},0.5 {rx * .6},1.5", 2)
                else:
                    with pen.at((0, 0), side * 24):
                        for tilt in (1, -1):
                            pen.stroke(f"{-rx * .7},{-tilt * rx * .7} 0,-.6 {rx * .7},{tilt * rx * .7}", 4,
                                       taper=(0.7, 1, 0.7))

    def _open_eye(self, pen, rx, ry, side, lid):
        """The inner corner of the eye is towards +x."""
        height, slope = lid
        white = pen.patch(oval(0, 0, rx, ry), WHITE, line=1.4)
        with pen.inside(white):
            x = side * rx * 0.3
            pen.patch(oval(x, 0.8, rx * 0.55, ry * 0.58), self.iris, line=0.9)
            pen.patch(oval(x + side * 0.4, 0.8, rx * 0.33, ry * 0.37), INK)
            pen.dot(x + side * rx * 0.24, -ry * 0.14, rx * 0.19, WHITE)
            with pen.at((0, -ry * height), slope):
                pen.patch("-25,2! 0,1.5 25,2! 25,-30! -25,-30!", "#5a4a8a", opacity=0.22)
                pen.patch("-25,0! 0,-1.5 25,0! 25,-30! -25,-30!", self.lid_colour or self.skin,
                          line=2.8 if self.lashes else 2)
        if self.lashes:
            with pen.at((-rx * 0.9, -ry * min(height, 0.5) - slope * 0.06)):
                pen.stroke("2,1 -3,0 -7,-4", 3.2, taper=(1, 0.8, 0.15))
                pen.stroke("3,-1 0,-3 -2.5,-7.5", 2.6, taper=(1, 0.8, 0.15))

    def draw_brows(self, pen, expression):
        for side, (x, y, rx, ry), (lift, slope) in zip((1, -1), self.eyes, expression.brows):
            with pen.at((x, y - ry - self.brow_gap - lift), side * slope, stretch=(side, 1)):
                spine = spline(f"{-rx - 2},2 -2,-1.5 {rx + 1},0.5", closed=False)
                pen.patch(ribbon(spine, [self.brow_weight * w for w in (0.4, 1, 0.85)]), self.brow_colour, line=1)

    def draw_mouth(self, pen, expression):
        with pen.at(self.mouth, scale=self.mouth_scale):
            getattr(self, "_" + expression.mouth)(pen)

    def _opening(self, pen, outline, colour=MOUTH):
        if self.lips:
            lips = spline(outline)
            centre = lips.mean(axis=0)
            pen.patch(centre + (lips - centre) * (1.1, 1.12), self.lips, line=0)
            pen.patch(lips + (0, 3.6), self.lips)
            pen.patch(lips + (0, -2.8), self.lips)
        return pen.inside(pen.patch(outline, colour, line=1.5))

    def _upper_teeth(self, pen, y):
        if self.buck_teeth:
            pen.patch(f"-4,{y - 4}! 8,{y - 4}! 7.5,{y + 4}! -3.5,{y + 4}!", WHITE, line=1.1)
            pen.stroke(f"2,{y - 3} 2,{y + 4}", 1.2)
        else:
            pen.patch(f"-20,{y - 3}! 0,{y + 1} 20,{y - 2}! 20,-20! -20,-20!", WHITE, line=0.9)

    def _smile(self, pen):
        with self._opening(pen, "-15,-5! 0,-2 13,-4! 9,5 0,9 -10,4"):
            pen.patch(oval(-3, 9, 8, 4.5), TONGUE)
            self._upper_teeth(pen, 1)
        pen.stroke("-18,-3 -16.5,-6 -13,-7.5")

    def _grin(self, pen):
        with self._opening(pen, "-17,-6! -2,-2 14,-4! 11,4 0,7.5 -12,4", WHITE):
            pen.stroke("-15,-1 -2,2.8 12,0.5", 1.1)
            for x in (-9, -1):
                pen.stroke(f"{x},-4 {x},7", 1)
        pen.stroke("-20,-3.5 -18.5,-7 -15,-8.5")

    def _snarl(self, pen):
        with self._opening(pen, "-15,5 -12,-2 0,-3 11,-2 13,4 0,5 -9,7", WHITE):
            pen.stroke("-15,3 0,1 13,1.5", 1.1)
        pen.stroke("-4,10 1,9.3 6,9.8")

    def _frown(self, pen):
        if self.lips:
            pen.patch("-9,2.5! -2,-3.5 2,-2.5! 5,-3.5 10,1.5! 2,6", self.lips, line=0.8)
        pen.stroke("-11,3.5 0,0.3 10,1.6", 2.2)
        pen.stroke("-12,0.5 -12.5,3.5 -10.5,6.5", 1.4)

    def _smirk(self, pen):
        if self.lips:
            pen.patch("-11,-2! -1,-2.5 3,-1! 6,-2 11,0! 2,7 -6,4", self.lips, line=0.8)
        if self.buck_teeth:
            self._upper_teeth(pen, 4)
            pen.patch("-8,-0.5! 2,1.5 11,0! 11,-3! -8,-3!", self.skin)
        pen.stroke("-15,-5 -5,1 4,1.8 12,-0.5", 2.5)
        pen.stroke("-18,-3 -16,-6 -12.5,-7.5")

    def _shout(self, pen):
        with self._opening(pen, "-14,-4 -2,-5 12,-6 13,2 8,13 -3,16 -14,11"):
            pen.patch(oval(-4, 14, 10, 7), TONGUE, line=0.9)
            pen.stroke("-4,8 -2.5,11.5", 1.1)
            self._upper_teeth(pen, -1.5)

    def _gritted(self, pen):
        with self._opening(pen, "-18,2 -13,-5 -1,-3 11,-5 14,1 10,7 -1,5.5 -13,9", WHITE):
            pen.stroke("-18,2! -12,0.5! -6,2.5! 0,0! 6,2! 14,0.5", 1.3, taper=(1, 1))
            for x in (-12, -6, 0, 6):
                pen.stroke(f"{x},-5 {x},9", 0.9, taper=(1, 1))

    def _wail(self, pen):
        with self._opening(pen, "-9,-3 2,-5 11,-2 9,6 9,14 0,16 -8,17 -14,13 -11,5"):
            self._upper_teeth(pen, -1.5)
        pen.patch("-7,11! 2,7 12,9 22,7 24,13 14,18 2,16", TONGUE, line=1.3)
        pen.stroke("3,11 12,13 18,11.5", 1.1)

    def _lolling(self, pen):
        with self._opening(pen, "-13,5 -8,-1 0,-1 9,-3 12,3 6,7 -4,7"):
            self._upper_teeth(pen, -1)
        pen.patch("-9,4! -3,2.5 4,4! 4,13 -2,18 -9,14", TONGUE, line=1.3)
        pen.stroke("-2.5,4 -2.3,12", 1.1)

    def draw_ear(self, pen, x, y, size=1, facing=1):
        with pen.at((x, y), scale=size, stretch=(facing, 1)):
            pen.shape("6,-5 0,-10 -7,-7 -7,2 -2,9 5,8", self.skin, depth=2, cast=0, gap=oval(8, 1, 6, 8))
            pen.stroke("2,-3 -2,-5.5 -3.5,-1 0,3.5", 1.5)

    def draw_glimpse(self, pen, expression, x):
        """The corner of an eye, a brow and the mouth, as seen past the cheek from behind."""
        y = self.eyes[0][1]
        with pen.at((x, y)):
            if expression.eyes in ("open", "popping"):
                height = 6.5 if expression.eyes == "open" else 10
                with pen.inside(pen.patch(oval(3, 0, 6, height), WHITE, line=1.4)):
                    pen.patch(oval(5, 0.5, 3, height * 0.55 if expression.eyes == "open" else 2), INK)
                    lid, slope = expression.lids[0]
                    with pen.at((2, -height * lid), slope):
                        pen.patch(box(-12, -12, 12, 0), self.lid_colour or self.skin, line=1.8)
            else:
                pen.stroke("-4,-4 5,2", 2.8)
                pen.stroke("-4,5 5,-1", 2.8)
            if expression.jaw:
                pen.patch(oval(5, 28, 7, 3 + expression.jaw * 0.5), MOUTH if expression.jaw > 2 else WHITE, line=1.3)
            else:
                pen.stroke("-2,23 1,26 8,27", 2)
            lift, slope = expression.brows[0]
            with pen.at((2, -10.5 - lift * 0.3), slope):
                pen.band("-4,0 8,0", self.brow_weight * 0.65, self.brow_colour, line=1)


def blush(pen, *cheeks):
    for cheek in cheeks:
        pen.patch(oval(*cheek), BLUSH, opacity=0.33)
