"""Hands, drawn with the wrist at the origin, pointing along +x, the thumb towards -y."""

from .curves import oval, ribbon, spline

WRIST = oval(-4, 0, 6, 7)


def _finger(knots, width=6.4):
    return ribbon(spline(knots, closed=False), (width * 1.05, width, width * 0.92))


def fist(pen, skin):
    knuckles = [oval(x, y, 5.4, 3.9) for x, y in ((19, -7.5), (20.5, -2), (20, 3.5), (18, 8.3))]
    pen.shape(["-2,-5 4,-9 13,-11 21,-8 21,8 13,12 4,10 -2,5"] + knuckles, skin, depth=3, gap=WRIST)
    for x, y in ((25, -4.8), (25, 0.9), (23.4, 6.1)):
        pen.stroke(f"{x},{y} {x - 5},{y - 0.3} {x - 10},{y + 0.2}", 1.5, taper=(1, 1, 0.4))
    pen.shape(_finger("4,-6 11,-9.5 14.5,-5.5 14,0", 6.6), skin, depth=1.5, line=1.3, gap=oval(2, -3.5, 6.5, 6))


def splayed(pen, skin):
    fingers = ["12,-5 20,-9 27,-12", "13,-1 22,-2 31,-2", "13,3 21,5.5 28,8.5", "10,6 15,11 20,16", "5,-4 8,-11 9,-17"]
    pen.shape(["-2,-5 6,-8 16,-7 18,2 13,9 4,8 -2,5"] + [_finger(f, 5.8) for f in fingers], skin, depth=2, gap=WRIST)
    pen.stroke("11,-5 9.5,-1 5,1.5", 1.3)


def limp(pen, skin):
    fingers = ["12,-4 21,-4 27,-1", "12,0 21,1.5 26,6", "10,4 17,7 21,11.5", "4,-4 10,-10 16,-11"]
    pen.shape(["-2,-5 6,-7 16,-6 16,5 6,8 -2,5"] + [_finger(f, 6) for f in fingers], skin, depth=2, gap=WRIST)
    pen.stroke("16,-1.8 22,-1 27,3", 1.4)
    pen.stroke("14,3.4 19,4.8 23,9", 1.4)


def pointing(pen, skin):
    curled = [oval(x, y, 5.4, 3.7) for x, y in ((18.5, -0.5), (18, 5), (16, 10))]
    outstretched = [_finger("14,-6 24,-7.5 34,-8"), _finger("4,-4 8,-11 12,-17")]
    pen.shape(["-2,-5 4,-8 13,-9 19,-6 18,9 11,13 4,10 -2,5"] + curled + outstretched, skin, depth=2.5, gap=WRIST)
    for x, y in ((22, -3.9), (22.5, 2.3), (21, 7.8)):
        pen.stroke(f"{x},{y} {x - 9},{y}", 1.5, taper=(1, 1, 0.5))
    pen.stroke("13,-4 11.5,3 12.5,11", 1.3)


SHAPES = {"fist": fist, "grip": fist, "open": splayed, "limp": limp, "point": pointing}
