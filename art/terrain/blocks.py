"""What blocks a path: cliffs, water, groves and fenced yards.

Units are drawn over the terrain, so nothing may rise out of its polygon: whoever walked behind it would be in front.
"""

from dataclasses import dataclass

from pipeline.errors import ArtError

from . import shapes
from .shapes import area, border, clipped, stroke

#: A squad's members walk beside its path, which hugs the polygon.
MARGIN = 10


@dataclass
class Prop:
    part: str
    tint: str
    #: Half its width and its height, at a scale of 1.
    radius: float
    height: float
    scales: tuple = (0.9, 1.2)
    #: Attempts to place one in a square of 1000 points.
    tries: int = 100
    #: Below 1 its neighbours may overlap it.
    room: float = 1


def paint(level, theme, rng):
    markup = ""
    for kind, corners in level.blocks:
        if kind not in theme.blocks:
            raise ArtError(f"{theme.name} has no look for a block of the kind '{kind}'")
        markup += theme.blocks[kind].paint(shapes.inset(shapes.clockwise(corners), MARGIN), rng)
    return markup


def scatter(props, outlines, rng):
    """As many as fit inside all the outlines; the first in the list choose first."""
    xs, ys = [point.real for point in outlines[0]], [point.imag for point in outlines[0]]
    placed = []
    for prop in props:
        for _ in range(round(prop.tries * (max(xs) - min(xs)) * (max(ys) - min(ys)) / 1e6)):
            foot, scale = shapes.anywhere_in(outlines[0], rng), rng.uniform(*prop.scales)
            radius = prop.radius * scale
            extremes = (foot - radius * 0.8, foot + radius * 0.8, foot + radius * 0.3j, foot - prop.height * scale * 1j)
            if (all(shapes.ground_distance(foot, other) > radius * prop.room + room for other, room, _ in placed)
                    and all(shapes.contains(outline, point) for outline in outlines for point in extremes)):
                placed.append((foot, radius * prop.room, shapes.part(prop.part, foot, prop.tint, scale)))
    return "".join(markup for _, _, markup in sorted(placed, key=lambda each: each[0].imag))


def _shadow(outline, length):
    return "".join(area(shapes.shifted(outline, (0.9 + 0.6j) * reach), "$ink", opacity=0.11)
                   for reach in (length, length / 2))


def _mottling(outline, tones, rng, count):
    spots = (shapes.blob(shapes.anywhere_in(outline, rng), rng.uniform(25, 110), rng, squash=0.4, wobble=0.35)
             for _ in range(count))
    return "".join(area(spot, rng.choice((tones.light, tones.dark)), opacity=0.5) for spot in spots)


@dataclass
class Cliff:
    wall: str
    top: "Tones"
    height: float
    props: list

    def paint(self, outline, rng):
        foot = shapes.roughened(outline, 62, 13, rng)
        brink = [point + complex(rng.uniform(-7, 7), -self.height * rng.uniform(0.88, 1.12)) for point in foot]
        facets = [(a, b, d, c) for (a, b), (c, d) in zip(shapes.edges(foot), shapes.edges(brink))
                  if shapes.outward(a, b).imag > 0]
        walls = "".join(self._facet(*facet, rng) for facet in sorted(facets, key=lambda facet: facet[0].imag))
        top = (area(shapes.shifted(brink, 11j), self.top.dark, stroke="$ink") + area(brink, self.top.middle)
               + clipped(brink, _mottling(foot, self.top, rng, len(foot)) + border(foot, self.top.light, 22))
               + border(brink, self.top.light, 5))
        rubble = "".join(shapes.part("scenery-rock", (a + b) / 2 + 3j, self.wall, rng.uniform(0.35, 0.75))
                         for a, b, _, _ in facets if rng.random() < 0.3)
        body = area(foot, f"${self.wall}-dark") + clipped(foot, walls + top) + border(foot, "$ink")
        return _shadow(foot, 40) + body + rubble + scatter(self.props, [foot, brink], rng)

    def _facet(self, a, b, above_b, above_a, rng):
        towards_light = -shapes.outward(a, b).real + rng.uniform(-0.3, 0.3)
        markup = area([a, b, above_b, above_a], f"${self.wall}")
        markup += area([a, b, above_b, above_a], f"${self.wall}-{'light' if towards_light > 0 else 'dark'}",
                       opacity=f"{min(1, abs(towards_light) * 1.6):.2f}")
        for low, high in ((0, 0.14), (0.36, 0.48), (0.66, 0.72)):
            stratum = [a + (above_a - a) * low, b + (above_b - b) * low,
                       b + (above_b - b) * high, a + (above_a - a) * high]
            markup += area(stratum, f"${self.wall}-deep", opacity=0.28)
        return markup + stroke([above_a, above_a + (a - above_a) * rng.uniform(0.5, 1)], f"${self.wall}-deep", 2.5)


@dataclass
class Water:
    water: "Tones"
    shore: str
    #: What floats or grows in it, and what stands on its shore.
    props: list
    fringe: list
    glow: float = 0

    def paint(self, outline, rng):
        edge = shapes.rounded(shapes.roughened(outline, 90, 12, rng))
        markup = "".join(border(edge, self.water.light, width, stroke_opacity=self.glow)
                         for width in (210, 150, 100) if self.glow)
        shore = shapes.rounded(shapes.roughened(outline, 60, 12, rng))
        markup += border(edge, "$ink", 62, stroke_opacity=0.07) + border(shore, self.shore, 44)
        waterline = shapes.shifted(edge, 6 + 24j)
        surface = area(waterline, self.water.middle) + border(waterline, self.water.light, 12, stroke_opacity=0.45)
        depths = shapes.roughened(shapes.shifted(shapes.inset(outline, 60), 16j), 80, 16, rng)
        surface += area(shapes.rounded(depths), self.water.dark, opacity=0.3)
        for _ in range(len(edge) // 7):
            start, length = shapes.anywhere_in(edge, rng), rng.uniform(18, 64)
            surface += stroke([start, start + length + 18], self.water.light, 4, stroke_dasharray=f"{length:.0f} 12")
        markup += area(edge, self.water.dark) + clipped(edge, surface) + border(edge, "$ink")
        markup += scatter(self.props, [edge], rng)
        for point in sorted(rng.sample(edge, len(edge) // 16), key=lambda point: point.imag):
            name, tint, scale = rng.choice(self.fringe)
            markup += shapes.part(name, point + 6j, tint, scale * rng.uniform(0.7, 1.1))
        return markup


@dataclass
class Grove:
    floor: "Tones"
    props: list

    def paint(self, outline, rng):
        edge = shapes.rounded(shapes.roughened(outline, 70, 14, rng))
        return (border(edge, self.floor.dark, 50, stroke_opacity=0.25)
                + area(edge, self.floor.middle, stroke=self.floor.dark, stroke_width=6)
                + clipped(edge, _mottling(outline, self.floor, rng, 30))
                + scatter(self.props, [shapes.inset(outline, -2 * MARGIN)], rng))


@dataclass
class Yard:
    floor: "Tones"
    fence: str
    props: list
    #: Stands at intervals along the front.
    lamp: str = ""

    KERB = 20
    FENCE = 30

    def paint(self, outline, rng):
        middle = sum(outline) / len(outline)
        deck = [corner - self.KERB * 1j if corner.imag > middle.imag else corner for corner in outline]
        sides = shapes.edges(shapes.shifted(shapes.inset(deck, 14), 4j))
        front = [side for side in sides if shapes.outward(*side).imag > 0.5]
        markup = _shadow(outline, 20) + area(outline, self.floor.dark, stroke="$ink")
        markup += area(deck, self.floor.middle) + clipped(deck, _mottling(outline, self.floor, rng, 24))
        markup += border(deck, "$ink")
        markup += "".join(self._fence(*side) for side in sides if side not in front)
        markup += scatter(self.props, [shapes.shifted(shapes.inset(deck, 12), -18j)], rng)
        for a, b in front:
            markup += self._fence(a, b)
            if self.lamp:
                markup += stroke([a + 20j, b + 20j], "$brass", 11, stroke_dasharray="22 22", stroke_linecap="butt")
                markup += "".join(shapes.part(self.lamp, point, self.fence) for point in shapes.along(a, b, 200)[1::2])
        return markup

    def _fence(self, a, b):
        def bar(start, end, width):
            return (stroke([start, end], "$ink", width + 5) + stroke([start, end], f"${self.fence}", width)
                    + stroke([start - 1 - 1j, end - 1 - 1j], f"${self.fence}-light", width / 3))

        rails = "".join(bar(a - self.FENCE * share * 1j, b - self.FENCE * share * 1j, 5) for share in (0.35, 0.8))
        posts = sorted(shapes.along(a, b, 52) + [b], key=lambda point: point.imag)
        return rails + "".join(bar(post, post - self.FENCE * 1j, 7) for post in posts)
