"""Shoes, drawn with the ankle at the origin, the toe towards +x and the sole `HEIGHT` below."""

from .colours import WHITE
from .curves import box, oval

HEIGHT = 15


def sneaker(pen, upper, trim, studs=False):
    for x in (-7, 2, 16, 26) if studs else ():
        pen.shape(f"{x - 2.5},13! {x + 2.5},13! {x + 1.6},18! {x - 1.6},18!", WHITE, depth=0)
    shoe = pen.shape("-9,-4! -1,-1.5 6,-6! 12,0 23,2 31,7 32,14! 10,15.5 -12,14.5! -12.5,5", upper)
    with pen.inside(shoe):
        pen.patch(oval(30, 9, 10, 9), trim, line=1.1)
        pen.patch(oval(-13, 3, 7, 9), trim, line=1.1)
        pen.patch("-15,9.5! 10,11 35,9.5! 35,20! -15,20!", WHITE, line=1.2)
        for x, y in ((7, -2), (11.5, 0.5), (16, 2)):
            pen.stroke(f"{x + 1},{y - 2} {x - 2.5},{y + 3.5}", 1.6)


def brogue(pen, leather, shine):
    shoe = pen.shape("-9,-2! -1,0 6,-4! 13,1 25,1 33,6 34,14! 14,15 3,12.5! 2,15! -11,15! -12,6", leather)
    with pen.inside(shoe):
        pen.patch("-15,11.5! 3,10.5 15,12 36,11! 36,20! -15,20!", "#3b2a33", line=0.9)
        pen.stroke("20,4 25,3.8 29,6", 2.6, shine)
        pen.stroke("16,1 14,6 15,11", 1.2)
        pen.stroke("8,-2 5,3", 1.4)


def pump(pen, leather, stocking):
    pen.shape("-9,4! -1,7! -3.5,15! -8,15!", leather, depth=1)
    foot = pen.shape("-5,-5! 4,-5! 8,2 18,7 27,11 27,15! 10,15! 1,9 -9,6! -9,0", leather, depth=2,
                     gap=box(-4, -9, 3.5, -3))
    with pen.inside(foot):
        pen.patch("-12,-2! -2,2 7,8 16,7! 16,-9! -12,-9!", stocking, line=1.2)
        pen.stroke("18,10 23,11.5", 1.8, WHITE, opacity=0.6)
