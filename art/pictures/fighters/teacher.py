"""The Teacher: bun, half-moon glasses and cardigan, fencing with a ruler."""

import numpy as np

from . import effects, poses, shoes
from .colours import GLASS, GOLD, RED, WHITE
from .curves import box, heading, oval, through
from .face import Face, blush
from .rig import Arm, Character, Leg

SKIN = "#efbf98"
HAIR = "#b9b4cf"
HAIR_SHINE = "#f1eefa"
HAIR_LINE = "#6f6794"
CARDIGAN = "#8b4fd0"
RIBBING = "#ab78e6"
SKIRT = "#1f7f86"
STOCKING = "#c79382"
CHERRY = "#c4234a"
WOOD = "#ffcf5c"


class Teacher(Character):
    face = Face(SKIN, "#7a4a22", "#554a73", ((-1, -3, 9.8, 10.5), (24, -4, 7.4, 10)), (12, 30),
                mouth_scale=0.8, brow_weight=2.8, brow_gap=3, lid_colour="#b9a0e0", lips=CHERRY, lashes=True)
    leg_length = 76
    torso_length = 58
    arm_length = 58
    hip_spread = 9
    shoulders = ((-18, -48), (15, -48))
    arm_widths = (15, 14, 12, 14, 10)
    leg_widths = (20, 17, 12, 14, 8)
    head_offset = (4, -42)
    head_scale = 1
    hand_scale = 0.84
    portrait = dict(lead_arm=Arm(85, 90), rear_arm=Arm(95, -5, "grip", 48))
    poses = {
        "idle": poses.IDLE.but(
            expression="stern", hips=(-0.1, 0.94), lean=3, curl=-12, head=3,
            rear_arm=Arm(146, 42), lead_arm=Arm(55, -12, "grip", 28),
            rear_leg=Leg(-0.38, toe=-0.8, knee=-1), lead_leg=Leg(0.26)),
        "attack": poses.ATTACK.but(hips=(-0.25, 0.74), lean=30, rear_arm=Arm(190, 235, "open", thumb=-1),
                                   lead_arm=Arm(10, 6, "grip", 62, size=1.1, behind=True),
                                   rear_leg=Leg(-1.1, 0.12, 35), lead_leg=Leg(0.26)),
        "hit": poses.HIT.but(lead_arm=Arm(35, 10, "grip", 25, behind=True)),
        "crit": poses.CRIT.but(lead_leg=Leg(1.06, 0.76, -52)),
        "dodge": poses.DODGE.but(hips=(0.14, 0.88), lean=-34, lead_arm=Arm(14, -52, "point", -25),
                                 rear_arm=Arm(125, 95, "grip", -30, thumb=-1), rear_leg=Leg(-0.16, toe=-0.8, knee=-1),
                                 lead_leg=Leg(0.74, 0.03, -10)),
        "faint": poses.FAINT.but(rear_leg=Leg(0.7, 0.02, -25), lead_leg=Leg(1.06, 0.42, -58)),
    }

    def _bun(self, x, y):
        pen = self.pen
        with pen.at((x, y), -22 - self.pose.sway * 0.3):
            pen.shape("-30,-8! 24,1! 33,5! 23,6! -31,-3!", GOLD, 1.5)
            pen.patch("-30,-8! -24,-7! -25,-2! -31,-3!", "#ff8fa3", line=0.8)
            with pen.inside(pen.shape(oval(0, 0, 19, 16), HAIR, 5)):
                pen.stroke("-2,-11 7,-10 13,-4", 3.4, HAIR_SHINE)
                for strand in ("-14,6 -11,-6 0,-13", "-6,12 -4,0 8,-6", "4,13 7,5 16,1"):
                    pen.stroke(strand, 1.4, HAIR_LINE)

    def draw_head(self):
        pen, face = self.pen, self.face
        self._bun(-21, -47)
        pen.shape("14,-38 34,-32 42,-15 37,2 26,0", HAIR)
        with self.jaw():
            head = pen.shape("-31,-8 -25,-31 0,-39 24,-32 33,-12 33,4 34,16 27,33 20,46 9,46 -6,37 -22,23",
                             SKIN, 4.5, 5)
        with pen.inside(head):
            blush(pen, (-9, 21, 7, 5))
            pen.dot(-5, 30, 1.2)
        hair = pen.shape("-24,10! -34,10 -42,-6 -38,-28 -20,-43 6,-46 26,-40 35,-24! 24,-28 14,-34! "
                         "4,-26 -12,-21 -21,-8", HAIR, 5, 3)
        with pen.inside(hair):
            pen.stroke("-24,-29 -12,-37 4,-39", 4.4, HAIR_SHINE)
            for strand in ("14,-34 11,-40 4,-45", "4,-32 -16,-26 -29,-8", "-28,-28 -35,-14 -33,2"):
                pen.stroke(strand, 1.4, HAIR_LINE)
        face.draw_ear(pen, -28, 11, 0.85)
        pen.shape(oval(-29, 22, 3.6), WHITE, 1.5, 0, line=1.1)
        face.draw_eyes(pen, self.expression)
        face.draw_brows(pen, self.expression)
        face.draw_mouth(pen, self.expression)
        askew = {"wince": -6, "shock": -7, "out": -6}.get(self.pose.expression, 0)
        with pen.at((13, 10.5), askew, 0.9):
            self._lens("5,-1! 29,-3! 25,6 16,9 8,6 5,-1!")
        pen.shape("13,3 19,8 31,17 27,20.5 15,20", SKIN, 2, 1, gap=oval(11, 11, 5.5, 11))
        with pen.at((13, 10.5), askew, 0.9):
            self._lens("-30,-3! -3,-1! -6,7 -15,10 -25,6 -30,-3!")
            pen.wire("-3,-1 1,-3 6,-1", 1.6, CHERRY, 0.7)
            pen.wire("-30,-3 -42,-7", 1.6, CHERRY, 0.7)

    def _lens(self, outline):
        self.pen.patch(outline, GLASS, opacity=0.55)
        self.pen.wire(outline, 1.9, CHERRY, 0.7)

    def draw_head_back(self):
        pen = self.pen
        pen.shape("30,2 38,9 47,17 42,20 30,20", SKIN, 2)
        with self.jaw():
            head = pen.shape("-31,-8 -25,-31 0,-39 24,-32 34,-12 34,4 35,18 32,33 27,42 14,38 -4,32 -22,23",
                             SKIN, 4.5, 5)
        with pen.inside(head):
            blush(pen, (27, 21, 7, 5))
            self.face.draw_glimpse(pen, self.expression, 28)
        hair = pen.shape("16,9! 9,3! 2,14 -4,27! -22,25 -36,12 -42,-8 -36,-30 -18,-43 6,-46 27,-40 "
                         "38,-24 35,-16! 22,-13", HAIR, 6, 3)
        with pen.inside(hair):
            pen.stroke("8,-38 21,-35 30,-26", 4.4, HAIR_SHINE)
            for strand in ("-4,-30 10,-22 16,-6", "-9,-24 -1,-8 -2,12", "-17,-22 -17,2 -13,22",
                           "-25,-24 -32,-6 -28,14"):
                pen.stroke(strand, 1.4, HAIR_LINE)
        self._lens("32,5! 43,4! 41,12 36,14 32,5!")
        pen.wire("32,5 12,4", 1.6, CHERRY, 0.7)
        self.face.draw_ear(pen, 8, 12, 0.85)
        pen.shape(oval(8, 23, 3.6), WHITE, 1.5, 0, line=1.1)
        self._bun(-15, -42)

    def _cardigan(self):
        pen = self.pen
        pen.shape(box(-5, -76, 6, -52), SKIN)
        cardigan = pen.shape("-22,1! -16,-18 -20,-38 -20,-52 -8,-58 8,-58 17,-51 23,-36 16,-18 22,1! 0,4", CARDIGAN, 5)
        with pen.inside(cardigan):
            pen.patch("-25,-5! 0,-2 25,-5! 25,8! -25,8!", RIBBING, line=1)
            for x in range(-18, 22, 4):
                pen.stroke(f"{x},-2.5 {x * 1.05},4", 0.9, CARDIGAN)
        return cardigan

    def draw_torso(self):
        pen = self.pen
        with pen.inside(self._cardigan()):
            pen.patch("-7,-60! 7,-28! 14,-60!", WHITE)
            pen.band("16,-58 13,-42 7,-28", 3.4, RIBBING, line=1)
            pen.band("-9,-59 -2,-42 7,-28! 6,-14 7,5", 3.4, RIBBING, line=1)
            for y in (-26, -18, -10):
                pen.dot(6.5, y, 1.8, GOLD, line=0.9)
        pen.shape(["-8,-60! 5,-55! 1,-48 -6,-50", "13,-60! 5,-55! 9,-49 14,-52"], WHITE, 1.5, 1)
        pen.shape(oval(5, -52, 2.8, 3.4), RED, 1, 0, line=1.1)

    def draw_torso_back(self):
        pen = self.pen
        with pen.inside(self._cardigan()):
            for x in (-10, -1, 8):
                pen.stroke(" ".join(f"{x + (-1) ** i * 1.8},{-50 + i * 5}" for i in range(9)), 1.4, RIBBING,
                           taper=(1, 1))
        pen.shape("-8,-63! 0,-62 8,-63! 13,-54 0,-51 -13,-54", WHITE, 2)

    def draw_arm(self, limb, gap):
        self.draw_bare(limb, gap, CARDIGAN)
        if self.back:
            self.pen.patch(oval(*limb.point(0.97), 4.2, 5), "#e0a955", line=0.9)
        limb.cuff(self.pen, 1.8, 1.99, WHITE, 2.5)

    def draw_legs(self):
        pen = self.pen
        for limb, leg in self.legs_far_to_near():
            self.draw_bare(limb, colour=STOCKING)
            with self.foot_frame(limb, leg):
                shoes.pump(pen, CHERRY, STOCKING)
        rear, lead = self.rear_leg, self.lead_leg
        rear_out, lead_out = heading(rear.angle(0) + 90), heading(lead.angle(0) - 90)
        hem = [rear.point(1.12) + rear_out * 11, (rear.point(1.2) + lead.point(1.2)) / 2 + (0, 4),
               lead.point(1.1) + lead_out * 10]
        outline = through([self.on_torso(-18, -8), rear.point(0.3) + rear_out * 13, *hem,
                           lead.point(0.3) + lead_out * 12, self.on_torso(18, -8)], (0, 2, 4, 6))
        with pen.inside(pen.shape([outline] + rear.outline(0, 1.01, 5) + lead.outline(0, 1.01, 5), SKIRT, 6, 4)):
            for share in np.linspace(0.1, 0.9, 5):
                top, bottom = self.on_torso(-18 + 36 * share, -4), hem[0] + (hem[2] - hem[0]) * share
                pen.band(through([top, top + (bottom - top) * 1.4], closed=False), 1.3, "#5cb8b0")
            for rise in (0.18, 0.45, 0.72):
                row = [point + (self.hips - hem[1]) * rise for point in hem]
                pen.band(through([2 * row[0] - row[1], row[1], 2 * row[2] - row[1]], closed=False), 1.3, "#5cb8b0")

    def draw_prop(self):
        with self.pen.at((17, 0), -90):
            ruler(self.pen)

    def draw_dropped(self, pen):
        with pen.at((-32, 0)):
            ruler(pen)

    def draw_strike(self, pen):
        effects.smear(pen, self.lead_arm.point(2) + (-14, 4), 80, -112, -8, 42)


def ruler(pen):
    with pen.inside(pen.shape(box(-20, -6.5, 84, 6.5), WOOD, 2.5)):
        for i, x in enumerate(range(-16, 84, 5)):
            pen.band(f"{x},-7 {x},{0.5 if i % 4 == 0 else -3}", 1.1, "#6b3d1c")
