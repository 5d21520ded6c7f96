"""The Janitor: cap, overalls and mop. He has seen it all, and is only ever seen from the chest up."""

from . import poses
from .colours import GOLD, RED, STEEL, WHITE
from .curves import box, oval
from .face import Face
from .rig import Arm, Character

SKIN = "#dfa377"
HAIR = "#5b4a4a"
DENIM = "#3f7cc4"
SHIRT = "#f08a33"


class Janitor(Character):
    face = Face(SKIN, "#4d7a3a", HAIR, ((0, 0, 9.5, 9.5), (25, -1, 7.5, 9)), (13, 30), brow_weight=5.5, brow_gap=1.5)
    shoulders = ((-26, -46), (22, -46))
    arm_widths = (20, 19, 16, 17, 13)
    head_offset = (5, -34)
    poses = {"idle": poses.IDLE.but(expression="weary", lean=0, curl=4, head=-3,
                                    rear_arm=Arm(105, 80), lead_arm=Arm(70, 80))}

    def draw(self):
        super().draw()
        with self.pen.at(self.head_centre + (-42, 20), -4):
            mop(self.pen)

    def draw_head(self):
        pen, face = self.pen, self.face
        head = pen.shape("-32,-10 -24,-33 2,-40 26,-32 35,-12 35,6 38,24 33,41 14,47 -10,42 -28,24", SKIN, 5, 5)
        with pen.inside(head):
            pen.patch("-30,12! -10,20 12,17 40,16! 44,52! -30,52!", "#4a4a70", opacity=0.25)
            for x, y in ((-12, 30), (-6, 37), (2, 41), (12, 40), (22, 41), (29, 36), (-17, 25)):
                pen.stroke(f"{x},{y} {x - 0.5},{y + 2.5}", 1.2, HAIR)
            pen.stroke("-8,12 -1,14 6,12.5", 1.2)
        pen.shape("-21,12! -20,-20! -36,-20! -40,-2! -34,4", HAIR, 2)
        face.draw_ear(pen, -31, 9)
        face.draw_eyes(pen, self.expression)
        face.draw_mouth(pen, self.expression)
        pen.wire("22,31 42,27", 1.6, "#f2d49a", 0.9)
        pen.shape("14,2 21,4 30,14 26,22 13,20", "#e08f6c", 3, 2, gap=oval(11, 8, 5.5, 9))
        face.draw_brows(pen, self.expression)
        with pen.inside(pen.shape("-38,-12! -35,-35 -10,-49 18,-46 34,-34 37,-22! 0,-22", DENIM, 6, 3)):
            pen.stroke("-8,-48 -18,-36 -20,-18", 1.3)
            pen.patch(oval(14, -35, 10, 6), WHITE, line=1.1)
            pen.band("9,-35 19,-35", 2.2, SHIRT)
        pen.shape("-10,-20! 12,-27 38,-27 55,-18! 36,-17 12,-19", "#2d5c9c", 2, 4)

    def draw_torso(self):
        pen = self.pen
        with pen.inside(pen.shape("-26,0! -30,-44 -12,-58 12,-58 27,-44 26,0!", SHIRT, 5)):
            pen.patch("-6,-60! 4,-44! 14,-60!", WHITE, line=1.1)
            pen.patch(box(-16, -36, 22, 4), DENIM, line=1.2)
            for x in (-12, 18):
                pen.band(f"{x - 2},-58 {x},-35", 6, DENIM, line=1.2)
                pen.dot(x, -34, 2.4, GOLD, line=1)
            pen.patch(box(-4, -28, 11, -16), STEEL, line=1)

    def draw_arm(self, limb, gap):
        self.draw_bare(limb, gap, SHIRT)

    def draw_legs(self):
        self.draw_trousers(DENIM, oval(0, -3, 24, 14))


def mop(pen):
    pen.shape(box(-3, 0, 3, 120), "#d9a05b", 2)
    for x, length in ((-14, 16), (14, 15), (-10, 22), (10, 21), (-5, 19), (5, 24), (0, 21)):
        pen.wire(f"{x * 0.3},-20 {x * 0.85},-10 {x * 0.9},{length - 12} {x * 1.15},{length}", 3.6, "#f6f1de", 1)
    pen.shape("-7,-26! 7,-26! 10,-16! -10,-16!", RED, 2)
