"""The Quarterback: a wedge of shoulder pads on small fast feet."""

from palette import INK

from . import effects, poses, shoes
from .colours import GOLD, STEEL, WHITE
from .curves import box, oval, star
from .face import Face
from .rig import Arm, Character, Leg

SKIN = "#e3a471"
JERSEY = "#e0342f"
PANTS = "#f3f1ea"
BOOT = "#3c3550"


class Quarterback(Character):
    face = Face(SKIN, "#7a4420", "#4a2a20", ((4, -1, 9, 9), (27, -1, 7, 8.5)), (16, 25),
                mouth_scale=0.92, brow_weight=4.5, brow_gap=1)
    neckless = True
    leg_length = 78
    torso_length = 82
    arm_length = 68
    hip_spread = 11
    shoulders = ((-43, -62), (44, -62))
    arm_widths = (24, 29, 20, 26, 16)
    leg_widths = (28, 28, 19, 20, 12)
    head_offset = (8, -30)
    head_scale = 1.04
    hand_scale = 1.32
    portrait = dict(lead_arm=Arm(80, 85), rear_arm=Arm(100, 85))
    poses = {
        "idle": poses.IDLE.but(lean=5, curl=8, rear_arm=Arm(122, 72, "grip", size=0.9),
                               lead_arm=Arm(72, -28, reach=0.9),
                               rear_leg=Leg(-0.56, toe=-0.72, knee=-1), lead_leg=Leg(0.46),
                               from_behind=dict(rear_arm=Arm(120, 92, "grip", size=0.85, reach=0.85),
                                                lead_arm=Arm(66, -25, reach=0.9))),
        "attack": poses.ATTACK.but(hips=(-0.05, 0.74), lean=36, curl=4, head=10, head_shift=(-14, -8), barging=True,
                                   rear_arm=Arm(185, 135, "grip", behind=True, size=0.9),
                                   lead_arm=Arm(72, 178, thrust=(16, -10)),
                                   rear_leg=Leg(-1.0, 0.24, 55), lead_leg=Leg(0.36)),
        "hit": poses.HIT.but(lean=8, curl=40, head=15, rear_arm=Arm(110, 20, "limp"),
                             lead_arm=Arm(50, 5, "open", -20, behind=True, reach=0.85)),
        "crit": poses.CRIT.but(hips=(0.36, 1.04), lean=-26, curl=-14, rear_leg=Leg(0.36, 0.18, 28),
                               lead_leg=Leg(1.26, 0.86, -62), rear_arm=Arm(135, 105, "open", thumb=-1),
                               lead_arm=Arm(22, -12, "open", behind=True, reach=0.9)),
        "dodge": poses.DODGE.but(hips=(0.24, 0.9), lean=-28, curl=-8, rear_arm=Arm(118, 70, "grip", size=0.9),
                                 lead_arm=Arm(20, -2, "open", -62), rear_leg=Leg(-0.1, toe=-0.72, knee=-1),
                                 lead_leg=Leg(0.72, 0.44, 20),
                                 from_behind=dict(rear_arm=Arm(118, 100, "grip", size=0.85, reach=0.85))),
        "faint": poses.FAINT.but(hips=(0.12, 0.24), lean=-26, rear_arm=Arm(125, 75, "limp", -30, reach=0.8),
                                 lead_arm=Arm(-26, -4, "limp", 40, reach=0.8),
                                 rear_leg=Leg(0.86, 0.04, -42), lead_leg=Leg(1.16, 0.6, -70)),
    }

    def draw_head(self):
        pen, face = self.pen, self.face
        pen.shape(oval(6, 0, 35, 32), "#5b1f28", 0)
        with self.jaw():
            head = pen.shape("-20,-20 10,-30 35,-20 37,4 39,24 35,39 16,43 -6,39 -20,20", SKIN, 4, 5)
            pen.stroke("18,37 18.5,41", 1.4)
        with pen.inside(head):
            pen.band("-2,11.5 8,12", 3.2, INK)
            pen.band("26,11.5 33,11", 3, INK)
        face.draw_eyes(pen, self.expression)
        face.draw_mouth(pen, self.expression)
        pen.shape("15,5 21,5 26,12 22,16.5 13,15.5", SKIN, 2, 0, gap=oval(14, 6, 5.5, 7))
        self._helmet("42,-17! 16,-22 -6,-19 -11,-8 -10,8 -4,20 -8,31 -22,30 -36,18 -42,-6 -34,-33 -8,-47 20,-44 37,-31",
                     "34,-16 24,-36 4,-47", (-25, -15), (-24, 12))
        face.draw_brows(pen, self.expression)
        with self.jaw():
            pen.wire("-8,16 -3,32 10,41 28,42 42,35 46,18 43,-2 40,-15", 3.2, STEEL)
            pen.wire("-12,27 -3,32", 3.2, STEEL)
        for x, y in ((-8, 15), (-13, 27)):
            pen.dot(x, y, 2.8, STEEL, line=1.2)

    def draw_head_back(self):
        pen = self.pen
        pen.shape("-20,10! 14,10! 16,36! 0,40 -24,36!", SKIN)
        with self.jaw():
            head = pen.shape("10,-20 39,-18 40,2 45,11 41,16 41,28 34,38 14,34", SKIN)
            with pen.inside(head):
                self.face.draw_glimpse(pen, self.expression, 35)
            for bar in ("24,26 38,36 50,32 52,16 47,0 41,-16", "26,13 40,19 52,17"):
                pen.wire(bar, 3, STEEL)
        self._helmet("43,-17! 30,-16 26,-6 27,8 31,20 25,30 10,28 -2,24 -20,26 -35,20 -42,-6 "
                     "-34,-33 -8,-47 20,-44 37,-31",
                     "-22,28 -26,-4 -18,-32 2,-49", (8, -17), (15, 15))

    def _helmet(self, outline, stripe, badge, ear_hole):
        pen = self.pen
        with pen.inside(pen.shape(outline, GOLD, 7, 3)):
            pen.band(stripe, 13, WHITE, line=1)
            pen.band(stripe, 7, JERSEY)
            pen.patch(star(*badge, 11, 5, turn=-10), JERSEY, line=1.1)
            pen.stroke("-20,-34 -9,-40 2,-39" if not self.back else "12,-38 23,-35 31,-27", 4.2, "#fff6c8")
            pen.dot(*ear_hole, 3.6, "#5b1f28", line=1.2)

    def _jersey(self, number_at, number_scale):
        pen = self.pen
        jersey = pen.shape("-22,-8! -29,-28 -41,-50 -42,-72 -20,-84 18,-84 38,-72 40,-50 30,-28 22,-8! 0,-5", JERSEY, 8)
        with pen.inside(jersey):
            pen.stroke("-34,-54 -18,-50 -6,-53", 1.6)
            pen.stroke("-24,-16 -17,-13 -10,-14", 1.4)
            pen.stroke("24,-20 18,-15 12,-14", 1.4)
            with self.lettering(number_at, number_scale):
                pen.patch("-11,-14! 12,-14! 12,-8! 3,14! -6,14! 3,-7! -5,-7! -5,-4! -11,-4!", WHITE, line=1.5)
        pen.shape("-23,-9! 0,-6 23,-9! 23,-3! 0,0 -23,-3!", BOOT, 0, 1)
        return jersey

    def draw_torso(self):
        with self.pen.inside(self._jersey((9, -32), 1.05)):
            self.pen.band("-16,-82 -8,-62 8,-54! 22,-64 26,-82", 5, WHITE, line=1.1)
        self.pen.patch(box(2, -6.5, 10, 0), STEEL, line=1)

    def draw_torso_back(self):
        with self.pen.inside(self._jersey((-4, -39), 1.45)):
            self.pen.band("-22,-80 -2,-72 22,-80", 5, WHITE, line=1.1)

    def draw_arm(self, limb, gap):
        pen = self.pen
        self.draw_bare(limb)
        with pen.inside(limb.cuff(pen, 1.62, 1.88, WHITE)):
            limb.stripe(pen, 1.77, 2.4, JERSEY)

    def draw_shoulder_pad(self, limb):
        pen = self.pen
        outward = 1 if limb is self.lead_arm else -1
        resting = 90 - outward * 32 + self.pose.lean
        swing = (limb.angle(0) - resting + 180) % 360 - 180
        with pen.at(limb.point(0), resting + swing * 0.45, 1.08):
            with pen.inside(pen.shape("-22,0 -17,-17 -2,-24 13,-22! 16,0 13,22! -2,24 -17,17", JERSEY, 6, 4)):
                pen.band("6,-26 9.5,0 6,26", 5.5, WHITE, line=1)
                pen.band("6,-26 9.5,0 6,26", 1.8, GOLD)
                pen.stroke("-11,-14 -16,-4 -15,6", 3.4, "#ff8a73")

    def draw_legs(self):
        pen = self.pen
        for limb, leg in self.legs_far_to_near():
            with pen.inside(pen.shape(limb.outline(1, 2.05), JERSEY)):
                limb.stripe(pen, 1.9, 10, WHITE, line=1)
            with self.foot_frame(limb, leg):
                shoes.sneaker(pen, BOOT, GOLD, studs=True)
        with pen.inside(self.draw_trousers(PANTS, oval(0, -2, 24, 16), 1.3)):
            for limb, side in ((self.rear_leg, 1), (self.lead_leg, -1)):
                pen.band(limb.seam(-0.1, 1.3, -side * 6.5), 3.6, JERSEY, line=0.8)
        for limb, _ in self.legs_far_to_near():
            limb.cuff(pen, 1.24, 1.36, PANTS, 2)

    def draw_prop(self):
        with self.pen.at((24, -3), -62, 0.82):
            football(self.pen)

    def draw_dropped(self, pen):
        football(pen)

    def draw_strike(self, pen):
        shoulder = self.lead_arm.point(0)
        for radius, span, width in ((38, 72, 9), (52, 54, 6), (63, 32, 4)):
            effects.streak(pen, effects.arc(shoulder + (-4, 4), radius, span, -span, 1.3), width)


def football(pen):
    with pen.inside(pen.shape("-32,0! -17,-15 0,-18.5 17,-15 32,0! 17,15 0,18.5 -17,15", "#a5562c", 5)):
        for x in (-20, 20):
            pen.band(f"{x * .9},-18 {x},0 {x * .9},18", 4, WHITE, line=0.8)
        pen.band("-11,8 0,10 11,8", 1.8, WHITE)
        for x in (-7, 0, 7):
            pen.band(f"{x},6 {x},12.5", 1.8, WHITE)
