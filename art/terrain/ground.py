"""The open ground: its colour and grain, the roads, and flat things that nobody would walk round."""

import cmath
import itertools
import math

from . import shapes
from .level import parse_point
from .shapes import area, blob, border, stroke

ROAD_WIDTH = 150
CLEARING = 200
ON_ROADS_TOO = {"pebbles", "oil", "footprints"}


def paint(level, theme, rng):
    roads = [shapes.curve_through([level.from_game(parse_point(point)) for point in road.split()])
             for road in theme.roads]
    clearings = [blob(point, CLEARING, rng, wobble=0.1) for point in level.points]
    clearings += [_camp_ground(centre, slots, rng) for centre, slots in level.camps]
    beaten = clearings + [_road_outline(road, rng) for road in roads]
    field = [0, level.width, complex(level.width, level.height), level.height * 1j]
    return (area(field, theme.ground.middle) + _patches(field, theme.ground, rng)
            + theme.grain(field, theme.ground, rng) + _beaten_ground(beaten, theme.road)
            + _tracks(roads, clearings, theme.road) + _scuffs(field, beaten, theme.road, rng)
            + _litter(field, beaten, theme.litter, rng))


def _patches(field, tones, rng):
    markup = ""
    for count, radius, opacity in ((26, 420, 0.3), (70, 150, 0.4), (110, 45, 0.5)):
        for _ in range(count):
            patch = blob(shapes.anywhere_in(field, rng), radius * rng.uniform(0.5, 1.2), rng, squash=0.45, wobble=0.35)
            markup += area(patch, rng.choice((tones.light, tones.dark)), opacity=opacity)
    return markup


def _camp_ground(centre, slots, rng):
    rims = blob(centre, 280, rng) + [point for slot in slots for point in blob(slot, 150, rng)]
    corners = []
    for point in shapes.hull(rims):
        if not corners or abs(point - corners[-1]) > 70:
            corners.append(point)
    return shapes.rounded(shapes.roughened(corners, 80, 18, rng))


def _road_outline(road, rng):
    def bank(side):
        points = shapes.beside(road, side * ROAD_WIDTH / 2)[::5]
        return [point + complex(rng.uniform(-11, 11), rng.uniform(-11, 11)) for point in points]

    return shapes.rounded(bank(1) + bank(-1)[::-1], 2)


def _is_inside(outlines, point):
    return any(shapes.contains(outline[::3], point) for outline in outlines)


def _beaten_ground(outlines, tones):
    """Roads and clearings, as one surface with one verge."""
    halo = "".join(border(outline, tones.dark, 44) for outline in outlines)
    return (f'<g opacity=".2">{halo}</g>' + "".join(border(outline, tones.dark, 11) for outline in outlines)
            + "".join(area(outline, tones.middle) for outline in outlines))


def _tracks(roads, clearings, tones):
    markup = ""
    for road in roads:
        for hidden, stretch in itertools.groupby(road, lambda point: _is_inside(clearings, point)):
            if hidden or len(stretch := list(stretch)) < 2:
                continue
            markup += stroke(stretch, tones.light, 40, opacity=0.3)
            markup += "".join(stroke(shapes.beside(stretch, offset), tones.dark, 11, stroke_dasharray="5 11",
                                     stroke_linecap="butt", opacity=0.6) for offset in (34, -34))
    return markup


def _scuffs(field, beaten, tones, rng):
    markup = ""
    for _ in range(900):
        point, radius = shapes.anywhere_in(field, rng), rng.choice((12, 20, 34, 60, 90))
        if all(_is_inside(beaten, point + offset * radius) for offset in (-1.2, 1.2, 0.5j, -0.5j)):
            tone, opacity = rng.choice(((tones.light, 0.45), (tones.light, 0.45), (tones.dark, 0.2)))
            markup += area(blob(point, radius, rng, squash=0.36, wobble=0.3), tone, opacity=opacity)
    return markup


def _litter(field, beaten, kinds, rng):
    markup = ""
    for name, tint, count in kinds:
        for _ in range(count):
            point = shapes.anywhere_in(field, rng)
            if name in ON_ROADS_TOO or not any(_is_inside(beaten, point + offset) for offset in (-25, 25)):
                markup += shapes.part(name, point, tint, rng.uniform(0.75, 1.2))
    return markup


# The grains. Each takes the field's corners, the ground's tones and the random draws.

def mown_stripes(field, tones, _rng):
    width, lean = 130, field[2].imag * (-0.45 + 1j)
    return "".join(area([x, x + width, x + width + lean, x + lean], tones.light, opacity=0.2)
                   for x in range(0, int(field[2].real - lean.real), 2 * width))


def dried_crust(field, tones, rng):
    """Patches of six-sided plates that share their corners."""
    size, corners, markup = 52, {}, ""
    centres = [(shapes.anywhere_in(field, rng), rng.uniform(150, 330)) for _ in range(34)]

    def corner(point):
        jitter = complex(rng.uniform(-13, 13), rng.uniform(-8, 8))
        key = round(point.real / 4 + 0.1), round(point.imag / 4 + 0.1)
        return corners.setdefault(key, complex(point.real, point.imag * 0.6) + jitter)

    for column in range(int(field[2].real / size / 1.5) + 2):
        for row in range(int(field[2].imag / size) + 2):
            middle = complex(column * 1.5, (row + column % 2 / 2) * math.sqrt(3)) * size
            depth = max(1 - shapes.ground_distance(complex(middle.real, middle.imag * 0.6), centre) / radius
                        for centre, radius in centres)
            if depth > 0:
                plate = [corner(middle + cmath.rect(size, math.tau * i / 6)) for i in range(6)]
                markup += area(plate, "#fffdf6", fill_opacity=f"{depth * rng.uniform(0.3, 0.9):.2f}", stroke=tones.dark,
                               stroke_opacity=f"{min(1, 0.25 + depth * 1.5):.2f}")
    return markup


def wind_ripples(field, tones, rng):
    markup = ""
    for _ in range(90):
        start, length, phase = shapes.anywhere_in(field, rng), rng.randint(8, 20), rng.uniform(0, math.tau)
        for row in range(rng.randint(2, 4)):
            crest = [start + complex(12 * i + 22 * row, 20 * row + 7 * math.sin(i / 2.4 + phase))
                     for i in range(length - row)]
            markup += stroke(shapes.shifted(crest, 3j), tones.dark, 4, opacity=0.75) + stroke(crest, tones.light, 4)
    return markup


def concrete_slabs(field, tones, rng):
    width, height, markup = 200, 120, ""
    for x in range(0, int(field[2].real), width):
        for y in range(0, int(field[2].imag), height):
            slab = shapes.shifted([0, width, complex(width, height), height * 1j], complex(x, y))
            markup += area(slab, rng.choice((tones.light, tones.dark)), fill_opacity=f"{rng.uniform(0, 0.4):.2f}",
                           stroke=tones.dark, stroke_width=4)
            markup += stroke([slab[3] + 4 - 4j, slab[0] + 4 + 4j, slab[1] - 4 + 4j], tones.light, 2, opacity=0.6)
    return markup
