"""The geometry of SVG shapes as lines and cubic curves, so that it can be transformed and measured."""

import math
import re
from typing import NamedTuple

from .matrix import numbers

_KAPPA = 0.5523  # A quarter circle's control points lie this far along its tangents.
_CURVE_SAMPLES = 6
_ARGUMENT_COUNTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2}


class Box(NamedTuple):
    left: float
    top: float
    right: float
    bottom: float

    @classmethod
    def around(cls, points):
        xs, ys = zip(*points)
        return cls(min(xs), min(ys), max(xs), max(ys))

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    @property
    def centre(self):
        return (self.left + self.right) / 2, (self.top + self.bottom) / 2

    @property
    def corners(self):
        return [(x, y) for x in (self.left, self.right) for y in (self.top, self.bottom)]

    def grown(self, margin):
        return Box(self.left - margin, self.top - margin, self.right + margin, self.bottom + margin)


class Outline:
    """A list of (command, points) with the absolute commands M, L, C and Z."""

    def __init__(self, segments):
        self.segments = segments

    def transformed(self, matrix):
        return Outline([(command, [matrix.apply(point) for point in points]) for command, points in self.segments])

    def points(self):
        """The corners, and a few points along each curve."""
        result = []
        for command, points in self.segments:
            if command == "C":
                controls = [result[-1], *points]
                result += [_on_curve(controls, (step + 1) / _CURVE_SAMPLES) for step in range(_CURVE_SAMPLES)]
            else:
                result += points
        return result

    def box(self):
        return Box.around(self.points())

    def __str__(self):
        return "".join(command + " ".join(f"{x:.2f} {y:.2f}" for x, y in points) for command, points in self.segments)


def _on_curve(controls, t):
    weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
    return tuple(sum(weight * point[axis] for weight, point in zip(weights, controls)) for axis in (0, 1))


def _towards(start, end, share):
    return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share


def polygon(points):
    return Outline([("M", points[:1]), *(("L", [point]) for point in points[1:]), ("Z", [])])


def rounded_box(x, y, width, height, rx, ry):
    right, bottom = x + width, y + height
    if not rx:
        return polygon([(x, y), (right, y), (right, bottom), (x, bottom)])
    turns = [((right - rx, y), (right, y), (right, y + ry)),
             ((right, bottom - ry), (right, bottom), (right - rx, bottom)),
             ((x + rx, bottom), (x, bottom), (x, bottom - ry)),
             ((x, y + ry), (x, y), (x + rx, y))]
    segments = [("M", [(x + rx, y)])]
    for start, corner, end in turns:
        segments += [("L", [start]), ("C", [_towards(start, corner, _KAPPA), _towards(end, corner, _KAPPA), end])]
    return Outline([*segments, ("Z", [])])


def ellipse(x, y, rx, ry):
    return rounded_box(x - rx, y - ry, 2 * rx, 2 * ry, rx, ry)


def regular_polygon(x, y, rx, ry, sides):
    """One of its sides faces the viewer."""
    angles = (math.pi * (2 * corner + 1) / sides for corner in range(sides))
    return polygon([(x + rx * math.sin(angle), y + ry * math.cos(angle)) for angle in angles])


def _steps(data):
    """Yields (letter, arguments) for each step of path data, with repeated commands spelt out."""
    for letter, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
        if letter in "Zz":
            yield "Z", []
            continue
        values, count = numbers(text), _ARGUMENT_COUNTS.get(letter.upper())
        if not count or not values or len(values) % count:
            raise ValueError(f"cannot read the path step '{letter}{text}' (arcs are not supported)")
        for index in range(0, len(values), count):
            yield letter, values[index:index + count]
            letter = {"M": "L", "m": "l"}.get(letter, letter)


def path(data):
    segments = []
    here = start = control = (0, 0)
    for letter, values in _steps(data):
        command = letter.upper()
        x, y = here if letter.islower() else (0, 0)
        points = [(x + dx, y + dy) for dx, dy in zip(values[::2], values[1::2])]
        if command in "HV":
            command, points = "L", [(x + values[0], here[1]) if command == "H" else (here[0], y + values[0])]
        if command in "ST":
            command, points = "C" if command == "S" else "Q", [_towards(control, here, 2), *points]
        end = points[-1] if points else start
        control = points[-2] if len(points) > 1 else end
        if command == "Q":
            command, points = "C", [_towards(here, control, 2 / 3), _towards(end, control, 2 / 3), end]
        segments.append((command, points))
        here, start = end, end if command == "M" else start
    return Outline(segments)


def outline_of(tag, attributes):
    def read(*names):
        return [float(attributes.get(name, 0)) for name in names]

    if tag == "path":
        return path(attributes["d"])
    if tag == "polygon":
        values = numbers(attributes["points"])
        return polygon(list(zip(values[::2], values[1::2])))
    if tag == "circle":
        return ellipse(*read("cx", "cy", "r", "r"))
    if tag == "ellipse" and "sides" in attributes:
        return regular_polygon(*read("cx", "cy", "rx", "ry"), int(attributes["sides"]))
    if tag == "ellipse":
        return ellipse(*read("cx", "cy", "rx", "ry"))
    if tag == "rect":
        return rounded_box(*read("x", "y", "width", "height", "rx", "rx"))
    raise ValueError(f"<{tag}> is not supported in a part")
