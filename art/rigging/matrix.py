"""Affine transforms, in SVG's convention: y down, angles clockwise."""

import math
import re
from typing import NamedTuple

NUMBER = r"[-+]?(?:\d+\.?\d*|\.\d+)"


def numbers(text):
    return [float(number) for number in re.findall(NUMBER, text)]


class Matrix(NamedTuple):
    a: float = 1
    b: float = 0
    c: float = 0
    d: float = 1
    e: float = 0
    f: float = 0

    def __matmul__(self, inner):
        a, b, c, d, _, _ = self
        return Matrix(a * inner.a + c * inner.b, b * inner.a + d * inner.b,
                      a * inner.c + c * inner.d, b * inner.c + d * inner.d, *self.apply((inner.e, inner.f)))

    def apply(self, point):
        x, y = point
        return self.a * x + self.c * y + self.e, self.b * x + self.d * y + self.f

    @property
    def zoom(self):
        """The factor by which lengths grow on average."""
        return math.sqrt(abs(self.a * self.d - self.b * self.c))

    def __str__(self):
        return "matrix(" + " ".join(f"{value:.4f}" for value in self) + ")"


def translate(x, y=0):
    return Matrix(e=x, f=y)


def scale(x, y=None):
    return Matrix(a=x, d=x if y is None else y)


def rotate(degrees, x=0, y=0):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return translate(x, y) @ Matrix(cos, sin, -sin, cos) @ translate(-x, -y)


_TRANSFORMS = {
    "translate": translate,
    "scale": scale,
    "rotate": rotate,
    "matrix": Matrix,
    "skewX": lambda degrees: Matrix(c=math.tan(math.radians(degrees))),
    "skewY": lambda degrees: Matrix(b=math.tan(math.radians(degrees))),
}


def parse_transform(text):
    result = Matrix()
    for name, arguments in re.findall(r"(\w+)\(([^)]*)\)", text):
        result @= _TRANSFORMS[name](*numbers(arguments))
    return result
