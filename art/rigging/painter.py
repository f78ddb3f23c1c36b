"""Turns a part's shapes into plain SVG in the game's style: inked, three tones, lit from the upper left.

Unlike the interface's pictures, a part is drawn at many sizes, so its shading follows each shape's own size and its
lines keep their width. The outline round the whole part is heavier than the lines inside it.
"""

import hashlib
from typing import NamedTuple

from pipeline import palette
from pipeline.palette import INK, mix

from . import solids
from .outline import Box

_INNER_LINE = 1.4
_OUTER_LINE = 3.7  # Centred on the edge, so the part covers some of it.
_SHADE_SHARE = 0.2  # Of a shape's narrow side.
_LIGHT_SHARE = 0.11
_PLAIN_STYLE = ("opacity", "fill-opacity", "stroke-opacity", "stroke-linecap", "fill-rule")
_ID = "@id@"


class _Tones(NamedTuple):
    light: str
    mid: str
    dark: str


class Artwork(NamedTuple):
    """An SVG fragment and the box that holds all its ink."""
    name: str  # A digest: equal artwork has an equal name.
    markup: str
    box: Box


def paint(shapes, side, line_weight=1.0):
    painter = _Painter(side, line_weight)
    body = "".join(painter.backing(shape) for shape in shapes) + "".join(painter.shape(shape) for shape in shapes)
    markup = f'<g stroke-linejoin="round" stroke-linecap="round">{"".join(painter.definitions)}{body}</g>'
    name = hashlib.sha1(markup.encode()).hexdigest()[:10]
    box = Box.around([corner for shape in shapes for corner in painter.box(shape).corners])
    return Artwork(name, markup.replace(_ID, f"p{name}-"), box)


def _fill(outline, paint_, offset=(0, 0)):
    return f'<path d="{outline}" fill="{paint_}" transform="translate({offset[0]:.2f} {offset[1]:.2f})"/>'


def _stroke(outline, colour, width, shift=0):
    return (f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width:.2f}" '
            f'transform="translate({shift:.2f} {shift:.2f})"/>')


def _roof(shape):
    return solids.roof(shape.outline, shape.length("rise"), float(shape.style.get("taper", 1)))


def _silhouette(shape):
    return solids.silhouette(shape.outline, _roof(shape)) if "rise" in shape.style else shape.outline


class _Painter:
    def __init__(self, side, line_weight):
        self.side = side
        self.inner = _INNER_LINE * line_weight
        self.outer = _OUTER_LINE * line_weight
        self.definitions = []

    def box(self, shape):
        rim = self.outer if self._tones(shape) else shape.length("stroke-width") or self.inner
        return _silhouette(shape).box().grown((rim + shape.length("tube")) / 2)

    def backing(self, shape):
        if not self._tones(shape) or "bare" in self._classes(shape):
            return ""
        return _stroke(_silhouette(shape), INK, self.outer + shape.length("tube"))

    def shape(self, shape):
        tones, classes = self._tones(shape), self._classes(shape)
        if "glow" in classes:
            return self._glow(shape)
        if not tones:
            return self._plain(shape) + self._decals(shape)
        if "tube" in shape.style:
            return self._tube(shape, tones)
        body = self._solid(shape, tones) if "rise" in shape.style else self._rounded(shape.outline, tones)
        edge = "" if "bare" in classes else _stroke(_silhouette(shape), INK, self.inner)
        return body + self._decals(shape) + edge

    @staticmethod
    def _classes(shape):
        return shape.style.get("class", "").split()

    def _tones(self, shape):
        """The material "uniform" is the side's colour, a tone darker."""
        material = shape.style.get("paint")
        if not material:
            return None
        tones = palette.tones(self.side if material in ("side", "uniform") else material)
        names = ("", "dark", "deep") if material == "uniform" else ("light", "", "dark")
        return _Tones(*(tones[name] for name in names))

    def _colour(self, text):
        return palette.resolve(text.replace("$side", f"${self.side}"))

    def _define(self, tag, attributes, content):
        name = f"{_ID}{len(self.definitions)}"
        self.definitions.append(f'<{tag} id="{name}" {attributes}>{content}</{tag}>')
        return f"url(#{name})"

    def _gradient(self, stops, direction='x2=".5" y2="1"'):
        content = "".join(f'<stop offset="{offset}" stop-color="{colour}"/>' for offset, colour in stops)
        return self._define("linearGradient", direction, content)

    def _clipped(self, outline, content, offset=(0, 0)):
        return f'<g clip-path="{self._define("clipPath", "", _fill(outline, INK, offset))}">{content}</g>'

    def _decals(self, shape):
        return self._clipped(_silhouette(shape), "".join(map(self.shape, shape.decals))) if shape.decals else ""

    def _rounded(self, outline, tones):
        """Copies of the shape, slid against each other, leave a lit rim and a shaded crescent."""
        box = outline.box()
        narrow = min(box.width, box.height)
        shade = narrow * _SHADE_SHARE + self.inner / 3
        light = min(narrow * _LIGHT_SHARE, self.outer) + self.inner / 2
        face = self._gradient([(0, mix(tones.mid, tones.light, 0.4)), (0.65, tones.mid)])
        lit = _fill(outline, tones.light) + self._clipped(outline, _fill(outline, face), (light * 0.7, light))
        return _fill(outline, tones.dark) + self._clipped(outline, self._clipped(outline, lit, (-shade * 0.8, -shade)))

    def _tube(self, shape, tones):
        width, line = shape.length("tube"), shape.outline
        edge = "" if "bare" in self._classes(shape) else _stroke(line, INK, width + self.inner)
        width -= self.inner
        return (edge + _stroke(line, tones.dark, width) + _stroke(line, tones.mid, width * 0.7, -width * 0.1) +
                _stroke(line, tones.light, width * 0.2, -width * 0.2))

    def _solid(self, shape, tones):
        top = _roof(shape)
        if shape.tag == "ellipse" and "sides" not in shape.style:
            shine, dusk = mix(tones.mid, tones.light, 0.8), mix(tones.mid, tones.dark, 0.5)
            bands = [(0.1, tones.mid), (0.1, shine), (0.27, shine), (0.27, tones.mid), (0.62, tones.mid), (0.62, dusk),
                     (0.78, dusk), (0.78, tones.dark)]
            walls = _fill(_silhouette(shape), self._gradient(bands, ""))
        else:
            walls = "".join(self._wall(wall, tones) for wall in solids.visible_walls(shape.outline, top))
        lid = self._gradient([(0, tones.light), (1, mix(tones.light, tones.mid, 0.55))])
        return walls + _fill(top, lid) + _stroke(top, INK, self.inner)

    def _wall(self, wall, tones):
        colour = mix(tones.mid, tones.dark, min(max(wall.facing * 0.75 + 0.35, 0), 1))
        face = self._gradient([(0, colour), (1, mix(colour, tones.dark, 0.3))], 'x2="0" y2="1"')
        return _fill(wall.outline, face) + _stroke(wall.outline, mix(tones.dark, INK, 0.6), self.inner * 0.7)

    def _glow(self, shape):
        colour, opacity = self._colour(shape.style["fill"]), float(shape.style.get("opacity", 1))
        core = float(shape.style.get("core", 0))
        profile = [(core, 1), ((1 + core) / 2, 0.4), (1, 0)]
        stops = "".join(f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{share * opacity:.3f}"/>'
                        for offset, share in profile)
        return _fill(shape.outline, self._define("radialGradient", "", stops))

    def _plain(self, shape):
        style = {"stroke": INK, **shape.style} if "line" in self._classes(shape) else shape.style
        attributes = {name: style[name] for name in _PLAIN_STYLE if name in style}
        attributes["fill"] = self._colour(style.get("fill", "none"))
        if "stroke" in style:
            attributes["stroke"] = self._colour(style["stroke"])
            attributes["stroke-width"] = f'{shape.length("stroke-width") or self.inner:.2f}'
        if "stroke-dasharray" in style:
            dashes = (float(dash) * shape.zoom for dash in style["stroke-dasharray"].split())
            attributes["stroke-dasharray"] = " ".join(f"{dash:.2f}" for dash in dashes)
        return f'<path d="{shape.outline}" ' + " ".join(f'{name}="{text}"' for name, text in attributes.items()) + "/>"
