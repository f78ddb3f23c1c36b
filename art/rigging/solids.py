"""Raises a shape that lies on the ground into a block or a drum, seen from above at an angle."""

import math
from typing import NamedTuple

from .matrix import scale, translate
from .outline import Outline, polygon

_GROUND_STRETCH = 2  # Undoes the foreshortening of the ground, to tell which way a wall faces.


class Wall(NamedTuple):
    outline: Outline
    facing: float  # -1 looks left, 0 at the viewer, 1 right.


def roof(base, rise, taper):
    x, y = base.box().centre
    return base.transformed(translate(x, y - rise) @ scale(taper) @ translate(-x, -y))


def _turn(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _area(points):
    return sum(_turn(points[0], b, c) for b, c in zip(points[1:], points[2:]))


def silhouette(base, top):
    """The convex hull of both ends."""
    points = sorted({(round(x, 3), round(y, 3)) for x, y in base.points() + top.points()})
    hull = []
    for sweep in (points, points[::-1]):
        chain = []
        for point in sweep:
            while len(chain) > 1 and _turn(chain[-2], chain[-1], point) <= 0:
                chain.pop()
            chain.append(point)
        hull += chain[:-1]
    return polygon(hull)


def visible_walls(base, top):
    low, high = base.points(), top.points()
    if _area(low) < 0:
        low, high = low[::-1], high[::-1]
    for index in range(len(low)):
        corners = [low[index - 1], low[index], high[index], high[index - 1]]
        if _area(corners) > 0:
            dx, dy = (low[index][axis] - low[index - 1][axis] for axis in (0, 1))
            yield Wall(polygon(corners), dy * _GROUND_STRETCH / math.hypot(dx, dy * _GROUND_STRETCH))
