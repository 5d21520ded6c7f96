"""A pen that inks and cel-shades what it draws.

Shapes are given in local coordinates and land in picture coordinates at once, so line weight and
the direction of the light stay the same however a part is turned, scaled or bent. Each shape gets
an outline, a shadow along its unlit edge and the shadows of the shapes drawn over it; the whole
figure gets a heavier line round its silhouette.
"""

import colorsys
from contextlib import contextmanager
from dataclasses import dataclass, field

import numpy as np

from palette import FINE, INK

from .curves import heading, oval, ribbon, spline, vec

OUTER_LINE = 2.8
TO_LIGHT = vec(0.8, -0.6)
CAST_DIRECTION = vec(-0.35, 1)


@dataclass
class Shape:
    outlines: list
    colour: str
    line: float = 0
    depth: float = 0
    cast: float = 0
    opacity: float = 1
    silhouette: bool = False
    gap: np.ndarray | None = None
    details: list = field(default_factory=list)
    shadows: list = field(default_factory=list)

    def bounds(self):
        points = np.vstack(self.outlines)
        return points.min(axis=0), points.max(axis=0)

    def is_near(self, other):
        (low, high), (other_low, other_high) = self.bounds(), other.bounds()
        return (low < other_high + other.cast).all() and (other_low - other.cast < high).all()


class Pen:
    def __init__(self):
        self.shapes = []
        self._layer = self.shapes
        self._warps = []
        self._scale = 1

    def place(self, points):
        """Local points in picture coordinates."""
        points = np.asarray(points, dtype=float)
        for warp in reversed(self._warps):
            points = warp(points)
        return points

    @contextmanager
    def warped(self, warp):
        self._warps.append(warp)
        yield
        self._warps.pop()

    @contextmanager
    def at(self, origin, angle=0, scale=1, stretch=(1, 1)):
        """Draw in a moved, turned and scaled frame; a negative stretch mirrors it."""
        axes = np.array([heading(angle) * stretch[0], heading(angle + 90) * stretch[1]]) * scale
        self._scale *= scale
        with self.warped(lambda points: points @ axes + origin):
            yield
        self._scale /= scale

    @contextmanager
    def inside(self, shape):
        """Draw on the surface of `shape`: clipped to it and under its shadows."""
        outer, self._layer = self._layer, shape.details
        yield
        self._layer = outer

    def shape(self, outline, colour, depth=3.5, cast=2.5, line=FINE, gap=None, silhouette=True):
        """An inked solid. A list of outlines merges into one; `gap` is a region left without ink."""
        return self._add(Shape(self._outlines(outline), colour, line, depth * self._scale, cast * self._scale,
                               silhouette=silhouette, gap=None if gap is None else self.place(gap)))

    def patch(self, outline, colour, line=0, opacity=1):
        """A flat area of colour."""
        return self._add(Shape(self._outlines(outline), colour, line, opacity=opacity))

    def stroke(self, knots, width=1.7, colour=INK, taper=(0.35, 1, 0.35), opacity=1):
        """A brush line that swells and thins as `taper` says."""
        return self.patch(ribbon(spline(knots, closed=False), np.multiply(taper, width)), colour, opacity=opacity)

    def band(self, knots, width, colour, line=0):
        """A line of even width, with inked edges if `line` is given."""
        return self.patch(ribbon(spline(knots, closed=False), (width, width)), colour, line)

    def wire(self, knots, width, colour, line=1.2):
        """A thin solid that stands free of any surface."""
        return self.shape(ribbon(spline(knots, closed=False), (width, width)), colour, depth=0, cast=1.5, line=line)

    def dot(self, x, y, radius, colour=INK, line=0):
        return self.patch(oval(x, y, radius), colour, line)

    def shadow(self, shape, outline):
        shape.shadows += self._outlines(outline)

    def bounds(self):
        corners = np.vstack([corner for shape in self.shapes for corner in shape.bounds()])
        return corners.min(axis=0) - OUTER_LINE - 1, corners.max(axis=0) + OUTER_LINE + 1

    def markup(self, prefix="f"):
        """The drawing as SVG elements whose ids begin with `prefix`."""
        return _Writer(prefix).figure(self.shapes)

    def _outlines(self, outline):
        return [self.place(spline(part)) for part in (outline if isinstance(outline, list) else [outline])]

    def _add(self, shape):
        self._layer.append(shape)
        return shape


def _shadow_tint(colour):
    """What a colour is multiplied by in shadow: warm colours turn redder, the others bluer."""
    hue, saturation, _ = colorsys.rgb_to_hsv(*bytes.fromhex(colour[1:]))
    if saturation > 0.18 and hue < 0.17:
        return "#e8bcb0"
    return "#c4b4d2" if saturation > 0.4 else "#c9c8e4"


def _path_data(points):
    return "M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in points) + "Z"


def _clockwise(points):
    following = np.roll(points, -1, axis=0)
    area = (points[:, 0] * following[:, 1] - points[:, 1] * following[:, 0]).sum()
    return points if area > 0 else points[::-1]


class _Writer:
    def __init__(self, prefix):
        self._prefix = prefix
        self._names = {}
        self._definitions = []

    def figure(self, shapes):
        solids = "".join(self._use(shape, offset=vec(-0.2, 0.35)) for shape in shapes if shape.silhouette)
        body = self._layer(shapes)
        return (f'<defs>{"".join(self._definitions)}</defs><g stroke-linejoin="round">'
                f'<g fill="{INK}" stroke="{INK}" stroke-width="{2 * OUTER_LINE}">{solids}</g>{body}</g>')

    def _layer(self, shapes):
        return "".join(self._shape(shape, shapes[index + 1:]) for index, shape in enumerate(shapes))

    def _shape(self, shape, above):
        parts = [self._ink(shape)] if shape.line else []
        parts.append(self._use(shape, f'fill="{shape.colour}" fill-opacity="{shape.opacity}"'))
        surface = self._layer(shape.details) + (self._shade(shape, above) if shape.depth else "")
        if surface:
            name = self._name(shape)
            self._definitions.append(f'<clipPath id="{name}c">{self._use(shape)}</clipPath>')
            parts.append(f'<g clip-path="url(#{name}c)">{self._use(shape, f"fill={shape.colour!r}")}{surface}</g>')
        return "".join(parts)

    def _ink(self, shape):
        ink = self._use(shape, f'fill="none" stroke="{INK}" stroke-width="{2 * shape.line}"')
        if shape.gap is None:
            return ink
        name = self._name(shape) + "g"
        self._definitions.append(f'<clipPath id="{name}"><path clip-rule="evenodd" '
                                 f'd="M-999,-999H999V999H-999Z{_path_data(shape.gap)}"/></clipPath>')
        return f'<g clip-path="url(#{name})">{ink}</g>'

    def _shade(self, shape, above):
        cast = [self._use(other, offset=CAST_DIRECTION * (other.cast + other.line))
                for other in above if other.cast and other.gap is None and shape.is_near(other)]
        drawn = [f'<path d="{_path_data(outline)}"/>' for outline in shape.shadows]
        lit = self._use(shape, 'fill="#fff"', TO_LIGHT * shape.depth)
        return (f'<g style="mix-blend-mode:multiply" fill="{_shadow_tint(shape.colour)}">'
                f'{self._use(shape)}{lit}{"".join(cast + drawn)}</g>')

    def _use(self, shape, attributes="", offset=(0, 0)):
        return f'<use href="#{self._name(shape)}" x="{offset[0]:.2f}" y="{offset[1]:.2f}" {attributes}/>'

    def _name(self, shape):
        if id(shape) not in self._names:
            name = self._names[id(shape)] = f"{self._prefix}{len(self._names)}"
            data = "".join(_path_data(_clockwise(outline)) for outline in shape.outlines)
            self._definitions.append(f'<path id="{name}" d="{data}"/>')
        return self._names[id(shape)]
