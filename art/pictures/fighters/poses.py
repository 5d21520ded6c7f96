"""The six poses in their plain form; each character starts from these and adds its own manner."""

from .rig import Arm, Leg, Pose

IDLE = Pose("grin", (-0.04, 0.86), 6, 10, 2,
            Arm(112, -8), Arm(48, -52),
            Leg(-0.52, toe=-0.72, knee=-1), Leg(0.42))

ATTACK = Pose("shout", (-0.12, 0.68), 34, -10, 9,
              Arm(195, 130), Arm(-4, -8, reach=1.15, size=1.25, behind=True),
              Leg(-1.08, 0.2, 52), Leg(0.4), sway=30)

HIT = Pose("wince", (-0.5, 0.84), 14, 52, 17,
           Arm(105, 12, "limp", 10), Arm(22, -12, "open", -25, behind=True),
           Leg(-0.5, 0.06, 16, toe=0.9), Leg(0.42, 0.3, -48), sway=48)

CRIT = Pose("shock", (0.14, 1.08), -34, -24, -36,
            Arm(150, 118, "open", 15, thumb=-1), Arm(14, -24, "open", -14, behind=True),
            Leg(0.2, 0.2, 28), Leg(1.04, 0.98, -62), sway=-20)

DODGE = Pose("smug", (0.14, 0.72), -40, -18, -22,
             Arm(150, 48), Arm(30, -48, "open", -28),
             Leg(-0.36, toe=-0.72, knee=-1), Leg(0.94, 0.08, -28), sway=-4)

FAINT = Pose("out", (0, 0.2), -30, 6, -30,
             Arm(138, 112, "limp", 30, thumb=-1), Arm(-40, -4, "limp", 52),
             Leg(0.74, 0.03, -42), Leg(0.96, 0.66, -72), sway=24)
