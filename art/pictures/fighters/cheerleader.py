"""The Cheerleader: ponytail, pleats and a pom-pom on each fist."""

import numpy as np

from . import effects, poses, shoes
from .colours import GOLD, WHITE
from .curves import box, heading, oval, through
from .face import Face, blush
from .rig import Arm, Character, Leg

SKIN = "#f7bd8f"
HAIR = "#ffd64a"
HAIR_SHINE = "#fff6b8"
HAIR_LINE = "#c9821e"
PINK = "#f0347f"
AQUA = "#3fd2e6"


class Cheerleader(Character):
    face = Face(SKIN, "#1fae8a", "#9a5a1c", ((-1, 3, 10.5, 12), (26, 2, 7.6, 11)), (14, 26.5),
                mouth_scale=0.8, brow_weight=2.4, brow_gap=3.5, lid_colour="#e892c0", lips="#f0527f", lashes=True)
    leg_length = 84
    torso_length = 52
    arm_length = 54
    hip_spread = 8
    shoulders = ((-15, -43), (13, -43))
    arm_widths = (12, 11.5, 9, 11, 8)
    leg_widths = (21, 19, 13, 15.5, 9)
    head_offset = (4, -39)
    head_scale = 1.02
    shoe_scale = 0.88
    portrait = dict(lead_arm=Arm(75, -20), rear_arm=Arm(110, 80))
    poses = {
        "idle": poses.IDLE.but(
            expression="eager", hips=(-0.1, 0.94), lean=7, curl=-20, head=5,
            rear_arm=Arm(172, 112), lead_arm=Arm(34, -26, reach=1.15),
            rear_leg=Leg(-0.34, toe=-0.72, knee=-1), lead_leg=Leg(0.4),
            from_behind=dict(lead_arm=Arm(48, -5, reach=1.1), rear_arm=Arm(160, 108))),
        "attack": poses.ATTACK.but(hips=(-0.1, 0.76), rear_arm=Arm(200, 165), rear_leg=Leg(-1.0, 0.46, 85),
                                   lead_arm=Arm(-2, -5, reach=1.25, size=1.3, behind=True), lead_leg=Leg(0.26),
                                   sway=42),
        "hit": poses.HIT.but(rear_arm=Arm(165, 120), lead_arm=Arm(35, 12, behind=True)),
        "crit": poses.CRIT.but(rear_arm=Arm(125, 105), lead_leg=Leg(1.08, 0.72, -40), sway=8),
        "dodge": poses.DODGE.but(hips=(0.14, 0.94), lean=-32, curl=-30, head=-22, rear_leg=Leg(-0.08, toe=0.8),
                                 lead_leg=Leg(0.5, 0.42, 48), rear_arm=Arm(135, 100), lead_arm=Arm(-12, -42), sway=4),
        "faint": poses.FAINT.but(rear_arm=Arm(150, 150), lead_arm=Arm(-25, -15),
                                 rear_leg=Leg(0.72, 0.02, -30), lead_leg=Leg(1.05, 0.36, -58), sway=34),
    }

    def draw_hair_behind(self):
        pen = self.pen
        with pen.at((-22, -37), self.pose.sway):
            tail = pen.shape("6,0! 0,-14 -16,-20 -33,-10 -40,12 -39,32 -45,46 -54,50! -42,55 -32,49! -33,60 -39,68! "
                             "-22,60 -13,40 -14,18 -8,6!", HAIR, 6)
            with pen.inside(tail):
                pen.stroke("-7,-11 -18,-13 -29,-3", 4.5, HAIR_SHINE)
                pen.stroke("-8,-3 -22,2 -27,24 -31,48", 1.5, HAIR_LINE)
                pen.stroke("-18,18 -20,40 -26,55", 1.3, HAIR_LINE)

    def _bow(self):
        pen = self.pen
        with pen.at((-19, -39), -32):
            pen.shape(["0,0! -10,-14 -21,-14! -20,-3 -22,7! -10,6", "0,0! 10,-14 21,-14! 20,-3 22,7! 10,6"], PINK, 3)
            pen.stroke("-4,-2 -13,-6", 1.3)
            pen.stroke("4,-2 13,-6", 1.3)
            pen.shape(oval(0, -1, 4.5, 5.5), WHITE, 2, 0)

    def draw_head(self):
        pen, face = self.pen, self.face
        pen.shape("20,-30 38,-20 42,2 38,22! 30,10", HAIR)
        with self.jaw():
            head = pen.shape("-33,-8 -26,-31 0,-39 26,-32 36,-12 35,5 36,17 29,31 15,41 -3,37 -22,25", SKIN, 4.5, 5)
        with pen.inside(head):
            blush(pen, (-8, 21, 8, 4.5), (33, 18, 5, 4))
        face.draw_eyes(pen, self.expression)
        face.draw_mouth(pen, self.expression)
        pen.stroke("18,10 21.5,15 17.5,17.5", 1.7)
        hair = pen.shape("-23,15! -29,6! -34,14! -39,-8 -32,-32 -6,-45 20,-43 37,-33 44,-18 41,-5! 34,-19 22,-28! "
                         "10,-21 -8,-17 -19,-11! -21,2", HAIR, 5, 3)
        with pen.inside(hair):
            pen.stroke("-8,-33 6,-38 20,-37", 4.5, HAIR_SHINE)
            pen.stroke("27,-34 34,-28 38,-21", 3, HAIR_SHINE)
            for strand in ("22,-28 20,-34 14,-41", "12,-29 -4,-25 -20,-19", "-26,-6 -31,-16 -28,-28"):
                pen.stroke(strand, 1.4, HAIR_LINE)
        face.draw_ear(pen, -30, 11, 0.85)
        pen.shape(oval(-31, 22, 3.2), AQUA, 1, 0, line=1.1)
        face.draw_brows(pen, self.expression)
        self._bow()

    def draw_head_back(self):
        pen = self.pen
        pen.shape("32,7 38,11 42,15 35,19", SKIN, 1)
        with self.jaw():
            head = pen.shape("-33,-8 -26,-31 0,-39 26,-32 36,-12 35,5 37,18 31,32 20,37 0,32 -22,23", SKIN, 4.5, 5)
        with pen.inside(head):
            blush(pen, (29, 20, 7, 4.5))
            self.face.draw_glimpse(pen, self.expression, 29)
        pen.stroke("34,-2 40,-2 44,-6", 2.8, taper=(1, 0.8, 0.2))
        hair = pen.shape("18,14! 12,4! 3,14 -4,28! -22,25 -35,11 -39,-10 -31,-33 -6,-45 20,-43 37,-33 44,-18 42,-8! "
                         "33,-16 23,-13! 20,0", HAIR, 6, 3)
        with pen.inside(hair):
            pen.stroke("4,-37 18,-36 31,-28", 4.5, HAIR_SHINE)
            for strand in ("-8,-29 8,-22 17,-8", "-13,-25 -2,-10 0,8", "-18,-22 -15,0 -12,20", "-4,-33 14,-29 28,-20"):
                pen.stroke(strand, 1.4, HAIR_LINE)
        self.face.draw_ear(pen, 10, 12, 0.85)
        pen.shape(oval(10, 23, 3.2), AQUA, 1, 0, line=1.1)
        with pen.at((5, 6)):
            self.draw_hair_behind()
            self._bow()

    def _top(self):
        pen = self.pen
        pen.shape(box(-5.5, -68, 6, -46), SKIN)
        top = pen.shape("-14,-9! -13,-20 -17,-35 -17,-47 -7,-52! 1,-50 7,-52! 15,-46 19,-34 14,-20 14,-9!", PINK, 4.5)
        with pen.inside(top):
            pen.patch("-22,-38! 3,-28! 24,-38! 24,-60! -22,-60!", WHITE, line=1)
            pen.band("-22,-36! 3,-26! 24,-36", 2.6, AQUA, line=0.9)
        return top

    def draw_torso(self):
        pen = self.pen
        with pen.inside(self._top()):
            pen.patch("-7,-54! 3,-43! 9,-54!", SKIN, line=1)
            pen.band("-8,-53! 3,-42! 10,-53", 2.4, PINK, line=0.9)
        self._skirt()

    def draw_torso_back(self):
        with self.pen.inside(self._top()), self.lettering((-1, -40)):
            for knots in ("-3,-5 -3,5", "4,-5 -3,1", "-0.5,-1 4,5"):
                self.pen.band(knots, 2.6, PINK)
        self._skirt()

    def _skirt(self):
        pen = self.pen
        hem = "-33,17! -18,23 0,25 18,23 33,17!"
        with pen.inside(pen.shape(f"14,-12! 0,-10 -14,-12! -23,0 {hem} 23,0", PINK, 5, 4)):
            for x in (-24, -8, 8, 24):
                pen.patch(f"{x * .42},-6! {x + 4.5},27! {x - 4.5},27!", WHITE, line=1)
        pen.shape("-14.5,-15! 0,-13 14.5,-15! 15.5,-10! 0,-8 -15.5,-10!", WHITE, 2, 1)

    def draw_arm(self, limb, gap):
        self.draw_bare(limb)
        with self.pen.inside(self.pen.shape(limb.outline(0, 0.42, 3), WHITE, 2.5, gap=gap)):
            limb.stripe(self.pen, 0.36, 3, PINK, line=0.9)

    def draw_legs(self):
        pen = self.pen
        for limb, leg in self.legs_far_to_near():
            self.draw_bare(limb)
            pen.shape(limb.outline(0, 0.42, 1.5), PINK)
            with pen.inside(pen.shape(limb.outline(1.32, 2.05, 1), WHITE, 3, 0)):
                limb.stripe(pen, 1.41, 2.4, PINK)
                limb.stripe(pen, 1.52, 2.4, AQUA)
            with self.foot_frame(limb, leg):
                shoes.sneaker(pen, WHITE, PINK)

    def draw_hand(self, arm):
        with self.pen.at((13, 0)):
            pom_pom(self.pen)

    def draw_strike(self, pen):
        fist = self.lead_arm.point(2) + (17, -1)
        for radius, span in ((42, 62), (52, 42)):
            effects.streak(pen, effects.arc(fist, radius, -span, span), 5)
        for offset, size in (((14, -56), 10), ((-8, 50), 8), ((34, 50), 6)):
            effects.sparkle(pen, fist + offset, size)


def _tuft(radius, strands, turn):
    """A ring of curved strands of uneven length."""
    points = []
    for i in range(strands):
        angle = turn + 360 * i / strands
        length = radius * (1 + 0.09 * np.sin(i * 2.4))
        points += [heading(angle) * radius * 0.74, heading(angle + 130 / strands) * length * 0.93,
                   heading(angle + 330 / strands) * length]
    return through(points, [i for i in range(len(points)) if i % 3 != 1])


def pom_pom(pen):
    with pen.inside(pen.shape(_tuft(25, 17, 0), AQUA, 6)):
        for angle in range(0, 360, 40):
            pen.stroke(through([heading(angle) * 12, heading(angle + 5) * 18, heading(angle + 14) * 23], closed=False),
                       2.6, WHITE)
        pen.patch(_tuft(16, 12, 10) + (1, -1), "#b5f3fa", line=0.7)
        pen.patch(_tuft(8.5, 8, 0) + (1.5, -1.5), WHITE)
        for x, y in ((-9, 6), (8, 9), (4, -12), (-14, -9)):
            pen.stroke(f"{x * .7},{y * .7} {x * 1.25},{y * 1.25}", 2.2, GOLD)
