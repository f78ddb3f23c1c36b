"""Outlines and lines as lists of complex points, and their SVG."""

import cmath
import math

#: A circle on the ground is this much lower than wide.
SQUASH = 2 / 3


def edges(outline):
    return list(zip(outline, outline[1:] + outline[:1]))


def clockwise(outline):
    """As seen on the screen; `outward` relies on it."""
    area = sum((a.conjugate() * b).imag for a, b in edges(outline))
    return outline if area > 0 else outline[::-1]


def outward(a, b):
    return (b - a) / abs(b - a) * -1j


def contains(outline, point):
    crossings = (a.real + (point.imag - a.imag) / (b.imag - a.imag) * (b.real - a.real)
                 for a, b in edges(outline) if (a.imag > point.imag) != (b.imag > point.imag))
    return sum(x > point.real for x in crossings) % 2 == 1


def ground_distance(a, b):
    return math.hypot(a.real - b.real, (a.imag - b.imag) / SQUASH)


def shifted(outline, offset):
    return [point + offset for point in outline]


def inset(outline, distance):
    sides = [outward(a, b) for a, b in edges(outline)]
    return [corner - (before + after) / (1 + (before.conjugate() * after).real) * distance
            for corner, before, after in zip(outline, sides[-1:] + sides[:-1], sides)]


def along(a, b, step):
    """From a up to, but without, b."""
    count = max(1, round(abs(b - a) / step))
    return [a + (b - a) * i / count for i in range(count)]


def roughened(outline, step, amount, rng):
    return [point + complex(rng.uniform(-amount, amount), rng.uniform(-amount, amount) * SQUASH)
            for a, b in edges(outline) for point in along(a, b, step)]


def rounded(outline, passes=3):
    for _ in range(passes):
        outline = [point for a, b in edges(outline) for point in (a + (b - a) / 4, b + (a - b) / 4)]
    return outline


def blob(centre, radius, rng, squash=SQUASH, wobble=0.22, corners=9):
    spokes = (cmath.rect(radius * rng.uniform(1 - wobble, 1 + wobble), math.tau * i / corners) for i in range(corners))
    return rounded([centre + complex(spoke.real, spoke.imag * squash) for spoke in spokes])


def hull(points):
    def half(ordered):
        chain = []
        for point in ordered:
            while len(chain) > 1 and ((chain[-1] - chain[-2]).conjugate() * (point - chain[-2])).imag <= 0:
                chain.pop()
            chain.append(point)
        return chain[:-1]

    points = sorted(points, key=lambda point: (point.real, point.imag))
    return half(points) + half(points[::-1])


def curve_through(points, passes=4):
    for _ in range(passes):
        cuts = [point for a, b in zip(points, points[1:]) for point in (a + (b - a) / 4, b + (a - b) / 4)]
        points = points[:1] + cuts + points[-1:]
    return points


def beside(line, distance):
    """The line that runs parallel, to its left."""
    return [point + outward(line[max(i - 1, 0)], line[min(i + 1, len(line) - 1)]) * distance
            for i, point in enumerate(line)]


def anywhere_in(outline, rng):
    """In its bounding box."""
    xs, ys = [point.real for point in outline], [point.imag for point in outline]
    return complex(rng.uniform(min(xs), max(xs)), rng.uniform(min(ys), max(ys)))


def _path(points, ending, style):
    data = "M" + " ".join(f"{point.real:.1f} {point.imag:.1f}" for point in points) + ending
    return f'<path d="{data}"' + "".join(f' {name.replace("_", "-")}="{value}"' for name, value in style.items()) + "/>"


def area(outline, fill, **style):
    return _path(outline, "Z", {"fill": fill, "stroke": "none"} | style)


def border(outline, colour, width=3, **style):
    return area(outline, "none", stroke=colour, stroke_width=width, **style)


def stroke(line, colour, width=3, **style):
    return _path(line, "", {"fill": "none", "stroke": colour, "stroke_width": width} | style)


def clipped(outline, markup):
    name = f"clip{len(outline)}at{outline[0].real:.0f}x{outline[0].imag:.0f}"
    return f'<clipPath id="{name}">{area(outline, "#000")}</clipPath><g clip-path="url(#{name})">{markup}</g>'


def part(name, point, tint, scale=1):
    place = f"translate({point.real:.0f} {point.imag:.0f}) scale({scale:.2f})"
    return f'<use href="#{name}" tint="{tint}" transform="{place}"/>'
