"""The Nerd: all elbows and spectacles, armed with a textbook."""

from . import effects, poses, shoes
from .colours import GLASS, GOLD, RED, WHITE
from .curves import box, oval, ribbon, ring, spline
from .face import Face, blush
from .rig import Arm, Character

SKIN = "#ffd6b0"
HAIR = "#ee7726"
HAIR_SHINE = "#ffb055"
HAIR_UNDER = "#d65f1e"
HAIR_LINE = "#a8431a"
SHIRT = "#f4fbf4"
CHECKS = "#a9dcd4"
TROUSERS = "#3fa35c"
LEATHER = "#8a4a2b"
FRAMES = "#33295c"
COVER = "#2f6fdc"


class Nerd(Character):
    face = Face(SKIN, "#3b9be0", HAIR_LINE, ((-3, -1, 11, 12), (30, -2, 9, 11.5)), (12, 29),
                mouth_scale=0.88, brow_weight=3.6, brow_gap=9, buck_teeth=True)
    leg_length = 78
    torso_length = 56
    arm_length = 58
    hip_spread = 7
    shoulders = ((-16, -46), (14, -46))
    arm_widths = (10, 9, 9, 10, 8)
    leg_widths = (20, 16, 14, 14, 14)
    head_offset = (4, -42)
    hand_scale = 0.92
    shoe_scale = 1.05
    portrait = dict(lead_arm=Arm(80, 85), rear_arm=Arm(110, 5, "grip", 55))
    poses = {
        "idle": poses.IDLE.but(
            expression="eager", curl=18, lead_arm=Arm(50, -12, "grip", -12), rear_arm=Arm(138, -8),
            from_behind=dict(rear_arm=Arm(150, 45), lead_arm=Arm(58, 8, "grip", -18))),
        "attack": poses.ATTACK.but(lead_arm=Arm(8, -4, "grip", 16, size=1.2, behind=True)),
        "hit": poses.HIT.but(lead_arm=Arm(38, 18, "grip", 20, behind=True)),
        "crit": poses.CRIT,
        "dodge": poses.DODGE.but(lead_arm=Arm(10, -55, "point", -22), rear_arm=Arm(110, 10, "grip", 25),
                                 from_behind=dict(rear_arm=Arm(135, 120, "grip", -5, thumb=-1, size=0.9))),
        "faint": poses.FAINT,
    }

    def draw_head(self):
        pen, face = self.pen, self.face
        face.draw_ear(pen, 39, 8, 0.9, -1)
        with self.jaw():
            head = pen.shape("-36,-10 -28,-34 0,-43 28,-35 39,-12 39,8 35,25 25,39 10,44 -9,38 -27,24", SKIN, 5, 5)
        with pen.inside(head):
            blush(pen, (-13, 21, 8, 5))
            for x, y in ((-17, 20), (-12, 23.5), (-9, 19.5)):
                pen.dot(x, y, 1, "#c9683a")
        self._hair("-28,5! -33,-3 -39,0! -44,-14 -51,-17! -43,-27 -48,-38! -35,-39 -22,-51 2,-55 22,-53 39,-60! "
                   "37,-48! 53,-47! 45,-36 47,-24! 35,-31 30,-26! 19,-35! 8,-28! 1,-36! -12,-29 -23,-29! -26,-12")
        face.draw_ear(pen, -36, 9, 1.2)
        face.draw_mouth(pen, self.expression)
        askew = {"wince": -7, "shock": 13, "out": 11}.get(self.pose.expression, 0)
        with pen.at((14, 0), askew), pen.at((-14, 0)):
            for lens in (oval(-4, -1, 17, 17), oval(31, -2, 13.5, 16.5)):
                pen.patch(lens, GLASS, opacity=0.75)
        face.draw_eyes(pen, self.expression)
        with pen.at((14, 0), askew), pen.at((-14, 0)):
            pen.wire("-22,-3 -34,-1", 2.4, FRAMES, 0.8)
            self._rim(31, -2, 14, 17)
            self._rim(-4, -1, 17.5, 17.5)
            pen.patch(box(12.5, -7, 18, 2), WHITE, line=1.1)
        pen.shape("13,8 20,7 27,13 24,19 15,18", "#ffbf9a", 2, 0, gap=oval(11, 12, 4.5, 6))
        face.draw_brows(pen, self.expression)

    def draw_head_back(self):
        pen = self.pen
        pen.shape("36,9 44,11 49,17 44,21 36,20", SKIN, 2)
        with self.jaw():
            head = pen.shape("-36,-10 -28,-34 0,-43 28,-35 39,-12 39,8 38,24 30,37 14,39 -6,35 -27,24", SKIN, 5, 5)
        with pen.inside(head):
            blush(pen, (33, 21, 7, 5))
            self.face.draw_glimpse(pen, self.expression, 32)
        pen.patch(oval(44, -2, 6.5, 17), GLASS, opacity=0.75)
        self._rim(44, -2, 6.5, 17)
        nape = pen.shape("18,-4! 3,9 -1,25! -7,22! -12,30! -19,24! -27,27! -30,20! -39,6 -42,-14!", HAIR_UNDER, 5, 3)
        with pen.inside(nape):
            for x in (-26, -16, -7):
                pen.stroke(f"{x - 2},10 {x - 1},16 {x},22", 1.3, HAIR_LINE)
        self._hair("19,4! 14,-4! 6,2 -4,6! -3,-2! -12,5 -24,8! -21,0! -31,4 -44,2! -41,-6! -48,-10 -54,-18! -45,-26! "
                   "-49,-39! -35,-41 -20,-52 2,-55 22,-53 39,-60! 37,-48! 53,-47! 45,-36 47,-24! 35,-26 28,-19! 22,-12")
        for strand in ("-3,-2 0,-11 -2,-22", "-21,0 -17,-10 -16,-24", "-41,-6 -34,-14 -29,-28", "22,-12 18,-24 9,-33"):
            pen.stroke(strand, 1.8, HAIR_LINE, taper=(1, 0.8, 0.15))
        pen.wire("36,-4 14,0", 2.4, FRAMES, 0.8)
        self.face.draw_ear(pen, 12, 10, 1.2)

    def _hair(self, outline):
        pen = self.pen
        with pen.at((-16, -48), -self.pose.sway * 0.5):
            pen.shape(["-3,4! -7,-8 -18,-13! -5,-13 3,-3! 2,-11 7,-19! 9,-8 9,3!"], HAIR, 2)
        with pen.inside(pen.shape(outline, HAIR, 6, 3, gap=oval(-13, -52, 5, 4))):
            pen.stroke("-22,-41 -8,-47 10,-47", 4.5, HAIR_SHINE)
            pen.stroke("16,-45 24,-45 31,-49", 3, HAIR_SHINE)

    def _rim(self, x, y, rx, ry):
        rim = ring(x, y, rx, ry)
        self.pen.wire(rim, 2.6, FRAMES, 0.8)
        self.pen.stroke(rim[31:38], 1.3, "#9a8fe0")

    def _shirt(self):
        pen = self.pen
        pen.shape(box(-6, -72, 6, -50), SKIN)
        shirt = pen.shape("-17,-22! -19,-36 -19,-49 -7,-56 7,-56 17,-49 18,-36 17,-22!", SHIRT, 5)
        with pen.inside(shirt):
            for x in range(-15, 20, 8):
                pen.band(f"{x},-58 {x},-14", 1.3, CHECKS)
            for y in range(-50, -14, 8):
                pen.band(f"-20,{y} 0,{y + 1.5} 20,{y}", 1.3, CHECKS)
        return shirt

    def _belt(self):
        self.pen.shape("-19,-25! 0,-23 19,-25! 19.5,-19! 0,-17 -19.5,-19!", LEATHER, 2, 1)

    def draw_torso(self):
        pen = self.pen
        with pen.inside(self._shirt()):
            for brace in ("-10,-56 -7,-38 -7,-20", "13,-54 14,-38 13,-20"):
                pen.band(brace, 3.4, RED, line=1)
        self._belt()
        pen.patch(box(1, -23.5, 8, -16.5), GOLD, line=1.1)
        pen.stroke("5,-15 5.5,-6 3,1", 1.4)
        pen.stroke("-9,-15 -11,-9 -17,-6", 1.4)
        pen.shape(["-9,-58! 3,-53! -4,-46!", "11,-58! 3,-53! 11,-47!"], WHITE, 1, 1)
        pen.shape(["4,-49! -9,-56! -11,-49 -9,-41!", "4,-49! 16,-56! 18,-49 16,-42!"], RED, 2.5)
        pen.shape(oval(4, -49, 3, 3.6), RED, 1, 0)

    def draw_torso_back(self):
        pen = self.pen
        with pen.inside(self._shirt()):
            for brace in ("-13,-56 7,-20", "11,-56 -11,-20"):
                pen.band(brace, 3.4, RED, line=1)
            pen.dot(-2, -35, 2.8, GOLD, line=1)
        self._belt()
        for x in (-14, 1):
            pen.stroke(f"{x},-12! {x},-4! {x + 5},-1.5! {x + 10},-4! {x + 10},-12! {x},-12", 1.2, taper=(1, 1))
        pen.shape("-9,-61! 0,-60 9,-61! 11,-54! 0,-52 -11,-54!", WHITE, 2)

    def draw_arm(self, limb, gap):
        self.draw_bare(limb)
        if limb is self.lead_arm:
            limb.cuff(self.pen, 1.76, 1.88, FRAMES, 1.5)
        with limb.frame(self.pen, 0):
            sleeve = self.pen.shape("-6,0 -2,-7 18,-9.5! 19.5,0 18,9.5! -2,7", SHIRT,
                                    gap=None if gap is None else oval(-6, 0, 7))
            with self.pen.inside(sleeve):
                for knots in ("4,-10 5,0 4,10", "12,-10 13,0 12,10", "-5,-3 20,-4", "-5,3 20,4"):
                    self.pen.band(knots, 1.3, CHECKS)

    def draw_legs(self):
        pen = self.pen
        for limb, leg in self.legs_far_to_near():
            with pen.inside(pen.shape(limb.outline(1.4, 2.05, -6), WHITE, 2)):
                limb.stripe(pen, 1.8, 1.8, RED)
            with self.foot_frame(limb, leg):
                shoes.brogue(pen, LEATHER, "#d08d5c")
        self.draw_trousers(TROUSERS, spline("-18,-24! 18,-24! 19,-10 15,4 0,10 -15,4 -19,-10"), 1.6)
        for limb, _ in self.legs_far_to_near():
            limb.cuff(pen, 1.5, 1.64, "#7fd08a", 2.5)

    def draw_prop(self):
        with self.pen.at((28, -19), 32):
            textbook(self.pen)

    def draw_dropped(self, pen):
        textbook(pen)

    def draw_strike(self, pen):
        effects.smear(pen, self.lead_arm.point(0), 96, -88, -4, 44)


def textbook(pen):
    pen.shape("-21,-24! -12,-33! 26,-33! 26,20! 18,28! -21,28!", COVER, 0)
    pen.patch("-17,-25! -11,-31! 24,-31! 24,19! 18,25! 18,-25!", "#fff3d0", line=0.8)
    pen.stroke("-12,-28! 21,-28! 21,20", 0.8, "#b79d76", taper=(1, 1))
    pen.shape("3,-29! 5,-39! 8,-36.5! 12,-39! 9,-29!", RED, 0, 0, line=1.1)
    with pen.inside(pen.shape(box(-21, -24, 18, 28), COVER, 3, 0)):
        pen.patch(box(-25, -30, -15, 30), "#214da8", line=1)
        pen.band("-8,-18 11,-18", 3, GOLD)
        for turn in (0, 60, 120):
            with pen.at((1.5, 1), turn):
                pen.patch(ribbon(ring(0, 0, 12, 4.6), (1.4, 1.4)), WHITE)
        pen.dot(1.5, 1, 2.4, GOLD)
