"""The jointed body that every character is drawn on.

A figure stands on y = 0 and faces +x. Its lead limbs are those nearer the opponent. From the
front the rear limbs are nearer the viewer; from behind, the lead ones are.
"""

from contextlib import contextmanager
from dataclasses import dataclass, replace

import numpy as np

from . import hands, shoes
from .curves import angle_of, heading, middle_joint, oval, profile, vec
from .face import EXPRESSIONS


@dataclass(frozen=True)
class Arm:
    """Directions of the two bones; a "grip" hand holds the character's prop.

    `thumb` is -1 to turn the hand over, `behind` puts the hand behind the head and `thrust` moves the shoulder.
    """

    upper: float
    lower: float
    hand: str = "fist"
    wrist: float = 0
    thumb: int = 1
    reach: float = 1
    size: float = 1
    behind: bool = False
    thrust: tuple = (0, 0)


@dataclass(frozen=True)
class Leg:
    """Where the foot is, in leg lengths, how it is tipped, and the ways the toe and the knee point."""

    x: float
    lift: float = 0
    tip: float = 0
    toe: float = 1
    knee: int = 1


@dataclass(frozen=True)
class Pose:
    """`hips` is (x, height) in leg lengths; `lean` and `curl` tip and bend the spine forwards.

    `sway` swings the hair, `barging` brings the lead arm in front of everything, and `from_behind`
    holds the fields that differ in the back view.
    """

    expression: str
    hips: tuple
    lean: float
    curl: float
    head: float
    rear_arm: Arm
    lead_arm: Arm
    rear_leg: Leg
    lead_leg: Leg
    sway: float = 0
    head_shift: tuple = (0, 0)
    barging: bool = False
    from_behind: dict | None = None

    def but(self, **changes):
        return replace(self, **changes)


class Limb:
    """Two bones with flesh on them. Places along it run from 0 (root) through 1 (joint) to 2 (tip)."""

    CURVE = 0.45  # how much of each bone the bend takes up
    SAMPLES = 40

    def __init__(self, root, joint, tip, widths):
        self.points = (root, joint, tip)
        self._widths = (widths[:3], widths[2:])

    def point(self, along):
        root, joint, tip = self.points
        eased = self._past_joint(along)
        return joint + (root - joint) * (1 - along + eased) + (tip - joint) * eased

    def angle(self, along):
        return angle_of(self.point(along + 0.01) - self.point(along - 0.01))

    def width(self, along):
        nearby = along + np.linspace(-0.2, 0.2, 9)
        upper, lower = (profile(widths, np.clip(nearby - bone, 0, 1)) for bone, widths in enumerate(self._widths))
        return float(np.mean(upper + lower)) - self._widths[1][0]

    def outline(self, start=0, end=2, grow=0):
        """The flesh between two places, round at the root and cut square elsewhere."""
        places = np.linspace(start, end, self.SAMPLES)
        half = np.array([self.width(at) + grow for at in places]) / 2
        flesh = [np.vstack([self.seam(start, end, half), self.seam(start, end, -half)[::-1]])]
        return flesh + [oval(*self.point(0), (self.width(0) + grow) / 2)] if start == 0 else flesh

    def seam(self, start, end, across):
        """A line that follows the limb at a distance from the bone."""
        places = np.linspace(start, end, self.SAMPLES)
        return np.array([self.point(at) + heading(self.angle(at) - 90) * distance
                         for at, distance in zip(places, np.broadcast_to(across, self.SAMPLES))])

    def _past_joint(self, along):
        """How far `along` is beyond the joint, eased so that the limb curves through it."""
        near = np.clip(along - 1, -self.CURVE, self.CURVE)
        return (near + self.CURVE) ** 2 / (4 * self.CURVE) + max(along - 1 - self.CURVE, 0)

    def frame(self, pen, along):
        """Draw at a place on the limb, +x running down the bone."""
        return pen.at(self.point(along), self.angle(along))

    def cuff(self, pen, start, end, colour, grow=3):
        """A ring of cloth round the limb."""
        length = np.linalg.norm(self.point(end) - self.point(start))
        top, bottom = (self.width(start) + grow) / 2, (self.width(end) + grow) / 2
        with pen.at(self.point(start), self.angle(end)):
            return pen.shape(f"0,{-top}! {length},{-bottom}! {length + 1.8},0 {length},{bottom}! 0,{top}! 1.2,0",
                             colour, depth=2.5, cast=1.5)

    def stripe(self, pen, along, width, colour, line=0):
        with self.frame(pen, along):
            half = self.width(along) / 2 + 5
            pen.band(f"-1.5,{-half} 1,0 -1.5,{half}", width, colour, line)

    def crease(self, pen):
        """The fold on the inside of a bent joint."""
        bend = (self.angle(2) - self.angle(0) + 180) % 360 - 180
        if abs(bend) < 60:
            return
        inward = heading(self.angle(1) + np.sign(bend) * 90)
        fold = self.point(1) + inward * self.width(1) / 2
        pen.stroke(np.linspace(fold + inward, fold - inward * self.width(1) * 0.3, 8), 1.8, taper=(1, 0.7, 0.2))

    def shoulder_gap(self):
        """The region where an arm grows out of the body without a line."""
        return oval(*(self.points[0] - heading(self.angle(0)) * self.width(0) * 0.45), self.width(0) * 0.62)


class Character:
    """One member of the cast in one pose.

    A subclass gives its measurements and draws its parts: `draw_head` and `draw_head_back` round
    the middle of the skull, `draw_torso` and `draw_torso_back` upright with the hips at the origin,
    `draw_arm` and `draw_legs` along the posed limbs, and `draw_strike`, the marks of its attack.
    """

    face = None
    poses = {}
    portrait = {}  # what differs from the idle pose in a portrait
    neckless = False  # from behind, the collar overlaps the head
    leg_length = 76
    torso_length = 56
    arm_length = 56
    hip_spread = 9
    shoulders = ((-17, -48), (15, -48))
    arm_widths = (14, 14, 11, 13, 9)
    leg_widths = (22, 20, 15, 16, 11)
    head_offset = (5, -38)
    head_scale = 1
    hand_scale = 1
    shoe_scale = 1

    def __init__(self, pen, pose, back=False):
        self.pen = pen
        self.back = back
        self.pose = pose = pose.but(**pose.from_behind) if back and pose.from_behind else pose
        self.expression = EXPRESSIONS[pose.expression]
        self.hips = vec(pose.hips[0], -pose.hips[1]) * self.leg_length - (0, shoes.HEIGHT * self.shoe_scale)
        neck = self.on_torso(0, -self.torso_length)
        forward, down = np.add(self.head_offset, pose.head_shift)
        self.head_centre = neck + heading(pose.head) * forward + heading(pose.head + 90) * down
        self.rear_leg = self._leg(pose.rear_leg, -1)
        self.lead_leg = self._leg(pose.lead_leg, 1)
        self.rear_arm = self._arm(pose.rear_arm, self.shoulders[0])
        self.lead_arm = self._arm(pose.lead_arm, self.shoulders[1])

    def draw(self):
        lead, rear = (self.lead_arm, self.pose.lead_arm), (self.rear_arm, self.pose.rear_arm)
        (far, far_arm), (near, near_arm) = (rear, lead) if self.back or self.pose.barging else (lead, rear)
        far_hand_hidden = self.back or far_arm.behind
        head_sunk = self.back and self.neckless

        if not self.back:
            with self._head_frame():
                self.draw_hair_behind()
        self.draw_arm(far, None)
        if far_hand_hidden:
            self._draw_hand(far, far_arm)
        self.draw_legs()
        if head_sunk:
            self._draw_head()
        with self.pen.warped(self._bend):
            self.draw_torso_back() if self.back else self.draw_torso()
        self.draw_shoulder_pad(far)
        if near_arm.behind:
            self._draw_near_arm(near, near_arm)
        if not head_sunk:
            self._draw_head()
        if not far_hand_hidden:
            self._draw_hand(far, far_arm)
        if not near_arm.behind:
            self._draw_near_arm(near, near_arm)

    def on_torso(self, x, y):
        return self._bend(np.array([[x, y]], dtype=float))[0]

    def legs_far_to_near(self):
        legs = [(self.lead_leg, self.pose.lead_leg), (self.rear_leg, self.pose.rear_leg)]
        return legs[::-1] if self.back else legs

    @contextmanager
    def foot_frame(self, limb, leg):
        with self.pen.at(limb.point(2), leg.tip, self.shoe_scale, (leg.toe, 1)):
            yield

    def lettering(self, origin, scale=1):
        """A frame in which signs read the right way round once a back view has been mirrored."""
        return self.pen.at(origin, scale=scale, stretch=(-1 if self.back else 1, 1))

    def draw_trousers(self, colour, seat, end=2):
        """Both legs and the seat as one garment."""
        outlines = self.rear_leg.outline(0, end) + self.lead_leg.outline(0, end) + [self._bend(seat)]
        trousers = self.pen.shape(outlines, colour, depth=5)
        with self.pen.inside(trousers):
            self.rear_leg.crease(self.pen)
            self.lead_leg.crease(self.pen)
        return trousers

    def draw_bare(self, limb, gap=None, colour=None):
        shape = self.pen.shape(limb.outline(), colour or self.face.skin, gap=gap)
        limb.crease(self.pen)
        return shape

    def draw_hair_behind(self):
        """Whatever hangs from the head behind the body; most heads have nothing there."""

    def draw_shoulder_pad(self, limb):
        """What lies over both the arm and the torso."""

    def draw_prop(self):
        """What a "grip" hand holds, in that hand's frame."""

    def draw_hand(self, arm):
        if arm.hand == "grip":
            self.draw_prop()
        hands.SHAPES[arm.hand](self.pen, self.face.skin)

    def draw_dropped(self, pen):
        """What flies out of the character's hands, drawn round the origin."""

    def _draw_head(self):
        def turn_away(points):
            return points + np.outer(np.clip(1 - (points[:, 0] / 46) ** 2, 0, 1), (8, 0))

        with self._head_frame():
            if self.back:
                with self.pen.warped(turn_away):
                    self.draw_head_back()
            else:
                self.draw_head()

    def _draw_near_arm(self, limb, arm):
        self.draw_arm(limb, limb.shoulder_gap())
        self.draw_shoulder_pad(limb)
        self._draw_hand(limb, arm)

    def _draw_hand(self, limb, arm):
        with self.pen.at(limb.point(2), arm.lower + arm.wrist, self.hand_scale * arm.size, (1, arm.thumb)):
            self.draw_hand(arm)

    def _head_frame(self):
        return self.pen.at(self.head_centre, self.pose.head, self.head_scale)

    def jaw(self):
        """A frame in which the lower half of the head stretches as the mouth opens."""
        def drop(points):
            return points + np.outer(np.clip((points[:, 1] - 12) / 24, 0, 1), (0, self.expression.jaw))
        return self.pen.warped(drop)

    def _bend(self, points):
        """From the upright torso (hips at the origin) to the posed one, whose spine is an arc."""
        height = -points[:, 1]
        start = np.radians(self.pose.lean - self.pose.curl / 2)
        turned = np.radians(self.pose.curl) * height / self.torso_length
        chord = height * np.sinc(turned / (2 * np.pi))
        spine = np.column_stack([np.sin(start + turned / 2), -np.cos(start + turned / 2)]) * chord[:, None]
        across = np.column_stack([np.cos(start + turned), np.sin(start + turned)])
        return self.hips + spine + across * points[:, :1]

    def _arm(self, arm, shoulder):
        root = self.on_torso(*shoulder) + arm.thrust
        bone = self.arm_length * arm.reach / 2
        elbow = root + heading(arm.upper) * bone
        return Limb(root, elbow, elbow + heading(arm.lower) * bone, self.arm_widths)

    def _leg(self, leg, side):
        root = self.on_torso(side * self.hip_spread, 0)
        ankle = vec(leg.x, -leg.lift) * self.leg_length - (0, shoes.HEIGHT * self.shoe_scale)
        return Limb(root, middle_joint(root, ankle, self.leg_length / 2, leg.knee), ankle, self.leg_widths)
