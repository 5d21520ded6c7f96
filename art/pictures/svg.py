"""Small helpers that write SVG. A drawing is a string of elements, in content units.

Keyword arguments become attributes, with "_" for "-": `stroke_width=2`.
"""

import hashlib
import math
from typing import NamedTuple

from palette import INK, MEDIUM


class Picture(NamedTuple):
    """A drawing on a canvas of whole content units whose origin is the top left corner."""

    width: int
    height: int
    body: str

    def document(self):
        return element(
            "svg", self.body, xmlns="http://www.w3.org/2000/svg", viewBox=f"0 0 {self.width} {self.height}",
            stroke_linejoin="round", stroke_linecap="round")


def centred(width, height, *parts):
    """A picture of parts that were drawn round the origin."""
    return Picture(width, height, place(width / 2, height / 2, *parts))


def element(tag, content="", **attributes):
    written = "".join(
        f' {name.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
        for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{content}</{tag}>"


def group(*parts, **attributes):
    return element("g", "".join(parts), **attributes)


def place(x, y, *parts, turn=0, scale=1, flip=False, **attributes):
    """Mirrors left to right, scales, turns (degrees, clockwise) and then moves the parts."""
    transform = f"translate({x:.3f} {y:.3f}) rotate({turn:.3f}) scale({-scale if flip else scale:.4f} {scale:.4f})"
    return group(*parts, transform=transform, **attributes)


# Shapes. Without a fill they take that of their group, so one shape can be painted, outlined and clipped to.

def path(d, fill=None, **attributes):
    return element("path", d=d, fill=fill, **attributes)


def rect(x, y, width, height, fill=None, radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill=None, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def circle(x, y, radius, fill=None, **attributes):
    return ellipse(x, y, radius, radius, fill, **attributes)


def through(points):
    """Path data of straight lines through the points."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polygon(points, fill=None, **attributes):
    return path(through(points) + "Z", fill, **attributes)


def polar(radius, degrees):
    """The point at an angle clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(outer, inner, points=5, fill=None, **attributes):
    return polygon([polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points)], fill, **attributes)


def line(d, colour=INK, width=MEDIUM, **attributes):
    return path(d, "none", stroke=colour, stroke_width=width, **attributes)


# Painting.

def _identifier(content):
    return "i" + hashlib.sha1(content.encode()).hexdigest()[:12]


def clip(shape, *parts):
    """The parts, cut to one or more plain shapes (not groups)."""
    name = _identifier(shape)
    return element("clipPath", shape, id=name) + group(*parts, clip_path=f"url(#{name})")


def outline(shape, width=MEDIUM, colour=INK, **attributes):
    """The shape's silhouette, grown by `width`: drawn first, it shows as an outline."""
    return group(shape, fill=colour, stroke=colour, stroke_width=2 * width, **attributes)


def inked(shape, fill, *details, width=MEDIUM):
    """A flat shape with an ink outline round it, and details that are cut to it."""
    return outline(shape, width) + group(shape, fill=fill) + (clip(shape, *details) if details else "")


def shaded(shape, tone, *details, width=MEDIUM, depth=(2, 3)):
    """Like `inked`, with a rim of the tone's shadow, `depth` thick, on the right and below."""
    return inked(shape, tone.shade, place(-depth[0], -depth[1], shape, fill=tone.base), *details, width=width)


def gradient(shape, *colours, across=False, radial=False, **attributes):
    """The shape filled with evenly spaced colours, from the top, the left or the middle."""
    stops = "".join(
        element("stop", offset=i / (len(colours) - 1), stop_color=colour) for i, colour in enumerate(colours))
    name = _identifier(f"{stops}{across}{radial}")
    paint = (element("radialGradient", stops, id=name) if radial else
             element("linearGradient", stops, id=name, x2=int(across), y2=int(not across)))
    return paint + group(shape, fill=f"url(#{name})", **attributes)


def filtered(primitives, *parts, **attributes):
    name = _identifier(primitives)
    definition = element("filter", primitives, id=name, x="-50%", y="-50%", width="200%", height="200%",
                         color_interpolation_filters="sRGB")
    return definition + group(*parts, filter=f"url(#{name})", **attributes)


def blurred(radius, *parts, **attributes):
    return filtered(element("feGaussianBlur", stdDeviation=radius), *parts, **attributes)
