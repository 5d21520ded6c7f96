"""The Principal: a barrel in a pinstripe suit, with a moustache and a megaphone."""

from . import effects, poses, shoes
from .colours import GOLD, RED, WHITE
from .curves import box, oval, ribbon
from .face import Face, blush
from .rig import Arm, Character, Leg

SKIN = "#ffc09e"
HAIR = "#e9e6ee"
HAIR_LINE = "#8d86a3"
SUIT = "#3c4a8c"
PINSTRIPE = "#5868ad"
LAPEL = "#2c3670"


class Principal(Character):
    face = Face(SKIN, "#4a6fb0", HAIR, ((1, -5, 8.5, 9), (26, -6, 7, 8.5)), (15, 29),
                mouth_scale=0.95, brow_weight=7.5, brow_gap=3)
    neckless = True
    leg_length = 58
    torso_length = 84
    arm_length = 56
    hip_spread = 17
    shoulders = ((-31, -66), (27, -66))
    arm_widths = (22, 22, 19, 20, 16)
    leg_widths = (34, 30, 23, 21, 18)
    head_offset = (7, -33)
    head_scale = 1.04
    hand_scale = 1.08
    portrait = dict(lead_arm=Arm(75, 85), rear_arm=Arm(105, 85))
    poses = {
        "idle": poses.IDLE.but(
            expression="scowl", hips=(-0.15, 0.94), lean=0, curl=-6, head=3,
            rear_arm=Arm(148, 58), lead_arm=Arm(60, -5, "grip", -22),
            rear_leg=Leg(-0.7, toe=-0.75, knee=-1), lead_leg=Leg(0.42)),
        "attack": poses.ATTACK.but(hips=(-0.6, 0.8), lean=20, curl=10, head=2, rear_arm=Arm(175, 240, thumb=-1),
                                   lead_arm=Arm(32, -22, "grip", 18, size=1.2, reach=0.85),
                                   rear_leg=Leg(-1.6, 0.15, 42), lead_leg=Leg(0.1)),
        "hit": poses.HIT.but(hips=(-0.62, 0.9), lean=10, curl=34, head=16,
                             lead_arm=Arm(40, 15, "grip", 25, behind=True),
                             rear_leg=Leg(-0.85, 0.06, 14), lead_leg=Leg(0.55, 0.36, -48)),
        "crit": poses.CRIT.but(hips=(0.4, 1.25), lean=-30, curl=-12, rear_leg=Leg(0.4, 0.24, 28),
                               lead_leg=Leg(1.62, 1.1, -62)),
        "dodge": poses.DODGE.but(hips=(0.36, 0.86), lean=-31, curl=-10, lead_arm=Arm(6, -14, "open", -58),
                                 rear_arm=Arm(135, 42), rear_leg=Leg(-0.26, toe=-0.75, knee=-1),
                                 lead_leg=Leg(1.3, 0.16, -34)),
        "faint": poses.FAINT.but(hips=(0.15, 0.36), lean=-32, rear_leg=Leg(0.92, 0.04, -40),
                                 lead_leg=Leg(1.36, 0.95, -72)),
    }

    def _dome(self, outline):
        pen = self.pen
        with pen.at((0, -45), -self.pose.sway * 0.6):
            for strand in ("-8,3 -10,-7 -18,-10", "-2,2 -1,-9 -7,-15"):
                pen.stroke(strand, 2, taper=(1, 1, 0.4))
        with self.jaw():
            head = pen.shape(outline, SKIN, 5.5, 5)
        with pen.inside(head):
            pen.stroke("6,-39 16,-37 24,-30", 5.5, "#fff0e0")
        return head

    def draw_head(self):
        pen, face = self.pen, self.face
        pen.shape("28,-24 40,-25! 39,-19! 46,-15! 42,-10! 45,-3! 32,2", HAIR, 2)
        head = self._dome("-34,-10 -25,-36 2,-46 27,-36 36,-12 38,4 44,20 38,37 14,46 -14,41 -33,26 -36,8")
        with pen.inside(head):
            blush(pen, (-12, 13, 9, 6))
            if self.pose.expression == "shout":
                blush(pen, (6, 22, 52, 42), (6, 22, 52, 34))
            pen.stroke("-4,-29 8,-31.5 20,-29.5", 1.3, "#c9775e")
            with self.jaw():
                pen.stroke("-16,28 -8,36 2,40", 1.5)
        hair = pen.shape("-22,4! -21,-10 -25,-22! -31,-20! -39,-28! -39,-19! -49,-18! -44,-10! -51,-3! -42,2 -38,12",
                         HAIR, 4)
        with pen.inside(hair):
            pen.stroke("-27,-12 -38,-14", 1.2, HAIR_LINE)
        face.draw_ear(pen, -32, 8)
        face.draw_eyes(pen, self.expression)
        face.draw_brows(pen, self.expression)
        face.draw_mouth(pen, self.expression)
        with pen.at((18, 12 - self.expression.jaw * 0.2), stretch=(1, 1 - self.expression.jaw * 0.02)):
            moustache = pen.shape("0,-3! -12,-4 -22,3 -33,1! -29,11 -16,14 -5,11 0,7! 6,11 16,13 "
                                  "26,9 30,-1! 21,2 11,-4", HAIR, 3.5)
            with pen.inside(moustache):
                for strand in ("-6,2 -13,7 -22,9", "7,2 13,7 20,8"):
                    pen.stroke(strand, 1.2, HAIR_LINE)
        with pen.inside(pen.shape(oval(19, 5, 9, 7.5), "#ff9d86", 2.5, 1, gap=oval(12, -2, 5))):
            pen.dot(22, 2.5, 2, "#ffe0d0")

    def draw_head_back(self):
        pen = self.pen
        pen.shape(oval(42, 4, 8, 7), "#ff9d86", 2)
        head = self._dome("-34,-10 -25,-36 2,-46 27,-36 37,-12 39,4 43,20 37,35 12,41 -14,39 -32,28 -36,8")
        with pen.inside(head):
            blush(pen, (30, 10, 8, 6))
            self.face.draw_glimpse(pen, self.expression, 31)
            pen.stroke("-24,25 -10,29 6,27", 1.6)
            pen.stroke("-18,33 -8,35 2,34", 1.3)
        pen.shape("48,10 38,13 27,11! 31,21 42,24 52,20", HAIR, 3)
        hair = pen.shape("20,2! 19,-12 13,-21! 7,-14! 0,-17! -6,-10! -14,-14! -20,-9! -28,-16! "
                         "-32,-14! -41,-24! -41,-15! "
                         "-49,-12! -43,-5! -47,4! -39,6! -37,17! -28,14! -21,21! -14,16! -6,20! 0,13 10,6", HAIR, 5)
        with pen.inside(hair):
            for x in (-32, -21, -10, 0):
                pen.stroke(f"{x},-5 {x - 1.5},2 {x - 1},9", 1.2, HAIR_LINE)
        self.face.draw_ear(pen, 13, 8)

    def _jacket(self):
        pen = self.pen
        jacket = pen.shape("-42,6! -46,-20 -41,-52 -33,-74 -14,-85 14,-85 31,-73 44,-50 52,-22 45,4! 6,11", SUIT, 9, 4)
        with pen.inside(jacket):
            for x in range(-40, 50, 9):
                pen.band(f"{x * .6},-86 {x * .98},-45 {x * 1.08},-18 {x},12", 1, PINSTRIPE)
        return jacket

    def draw_torso(self):
        pen = self.pen
        with pen.inside(self._jacket()):
            pen.patch("-8,-86! 4,-52 20,-26! 30,-52 26,-86!", WHITE, line=1.2)
            pen.patch("20,-22! 16,-4 6,13! 38,13! 26,-4", LAPEL, line=1.3)
            tie = pen.patch("12,-66! 18,-66! 25,-40! 20,-29! 12,-39!", RED, line=1.2)
            with pen.inside(tie):
                for y in (-58, -49, -40):
                    pen.band(f"8,{y + 4} 28,{y - 4}", 2.2, GOLD)
            pen.patch("9,-74! 20,-74! 18,-65! 12,-65!", RED, line=1.2)
            pen.patch("-10,-86! 4,-52 20,-25! -2,-42 -13,-58! -7,-62! -17,-67!", LAPEL, line=1.2)
            pen.patch("26,-86! 30,-52 20,-25! 34,-42 39,-58! 34,-62! 36,-68!", LAPEL, line=1.2)
            pen.dot(18, -21, 2.8, GOLD, line=1.1)
            for fold in ("12,-22 2,-25 -6,-24", "12,-18 3,-15 -3,-11", "25,-21 33,-23 40,-22"):
                pen.stroke(fold, 1.3)
            pen.patch("-32,-11! -12,-8! -12,-2! -32,-5!", LAPEL, line=1.1)

    def draw_torso_back(self):
        pen = self.pen
        with pen.inside(self._jacket()):
            pen.stroke("-4,-76 -8,-40 -7,-8", 1.4)
            pen.patch("-7,-12! -1,13! -13,13!", LAPEL, line=1.2)
            pen.patch("-28,-27! -7,-24 16,-27! 16,-19! -7,-16 -28,-19!", LAPEL, line=1.2)
            for x in (-23, 11):
                pen.dot(x, -22, 2.2, GOLD, line=1)
        pen.shape("-24,-86! -2,-82 22,-86! 24,-76! -2,-71 -26,-76!", LAPEL, 2)
        pen.shape("-22,-88! -2,-84 20,-88! 22,-81! -2,-76.5 -24,-81!", WHITE, 2, 0)

    def draw_arm(self, limb, gap):
        limb.cuff(self.pen, 1.7, 2, WHITE, -1)
        with self.pen.inside(self.pen.shape(limb.outline(0, 1.76), SUIT, 5, gap=gap)):
            for across in (-4, 4):
                self.pen.band(limb.seam(0, 1.8, across), 1, PINSTRIPE)
            self.pen.dot(*limb.point(1.6), 1.6, GOLD, line=0.8)
        limb.crease(self.pen)

    def draw_legs(self):
        for limb, leg in self.legs_far_to_near():
            with self.foot_frame(limb, leg):
                shoes.brogue(self.pen, "#6b3527", "#c98262")
        self.draw_trousers(SUIT, oval(0, -4, 38, 18), 1.95)
        for limb, _ in self.legs_far_to_near():
            limb.cuff(self.pen, 1.8, 2, SUIT, 2)

    def draw_prop(self):
        with self.pen.at((17, -24)):
            megaphone(self.pen)

    def draw_dropped(self, pen):
        megaphone(pen)

    def draw_strike(self, pen):
        horn = self.lead_arm.point(2) + (34, -32)
        for radius, width in ((46, 6), (58, 7), (71, 8)):
            spine = effects.arc(horn, radius, -44, 40)
            pen.patch(ribbon(spine, (0.5, width, 0.5)), WHITE, line=1.3)
        for turn in (-56, 52):
            with pen.at(horn, turn):
                pen.patch("48,2! 66,-7! 66,-1! 88,-4! 64,8! 63,2!", GOLD, line=1.4)


def megaphone(pen):
    pen.shape(box(-4, 4, 5, 38), "#4a4560", 2)
    pen.shape("-20,-7! -12,-6! -12,6! -20,7! -22,0", "#4a4560", 2)
    with pen.inside(pen.shape("-14,-8! 4,-9 20,-14 33,-23! 33,23! 20,14 4,9 -14,8!", WHITE, 4)):
        pen.patch("-16,-12! 1,-12! 3,0 1,12! -16,12!", RED, line=1.1)
        pen.stroke("-10,-4.5 -2,-5", 2, "#ff9d86")
    with pen.inside(pen.shape(oval(33, 0, 8, 24), RED, 2, 0)):
        pen.patch(oval(34.5, 0, 4.8, 19), "#6e1b33", line=1)
        pen.patch(oval(32, 0, 4, 5.5), WHITE, line=1)
