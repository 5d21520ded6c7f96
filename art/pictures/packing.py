"""Lays rectangles out on as small a sheet as it can find."""

import numpy as np

_LARGEST_SIDE = 2048


def pack(sizes):
    """Returns the sheet's (width, height) and each rectangle's (x, y), for a dict of (width, height)."""
    widest = max(width for width, _ in sizes.values())
    layouts = [_fill(sizes, limit) for limit in range(widest, _LARGEST_SIDE + 1, 16)]
    fitting = [layout for layout in layouts if max(layout[0]) <= _LARGEST_SIDE]
    if not fitting:
        raise ValueError(f"the frames do not fit on a sheet of {_LARGEST_SIDE} pixels a side")
    return min(fitting, key=lambda layout: layout[0][0] * layout[0][1])


def _fill(sizes, limit):
    """Drops the rectangles, tallest first, each at the shallowest place of a strip `limit` wide."""
    depths = np.zeros(limit, dtype=int)
    places = {}
    for name in sorted(sizes, key=lambda name: (-sizes[name][1], -sizes[name][0], name)):
        width, height = sizes[name]
        steps = [0, *(np.flatnonzero(np.diff(depths)) + 1)]
        y, x = min((int(depths[x:x + width].max()), int(x)) for x in steps if x + width <= limit)
        depths[x:x + width] = y + height
        places[name] = (x, y)
    return (max(places[name][0] + sizes[name][0] for name in sizes), int(depths.max())), places
