"""Reads the parts of an SVG file as flat lists of shapes."""

import functools
import re
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from pathlib import Path

from .matrix import parse_transform, translate
from .outline import Outline, outline_of

_INHERITED = ("paint", "class", "fill", "stroke", "stroke-width", "stroke-linecap", "stroke-dasharray", "opacity")


@dataclass
class Shape:
    tag: str
    outline: Outline
    style: dict
    zoom: float  # What the transforms above it do to the lengths in its style.
    decals: list  # Shapes painted on it and cut off at its edge.

    def length(self, name):
        return float(self.style.get(name, 0)) * self.zoom

    @property
    def wears_side_colour(self):
        paints = " ".join(self.style.get(name, "") for name in ("paint", "fill", "stroke"))
        return bool(re.search(r"\b(side|uniform)\b", paints)) or any(decal.wears_side_colour for decal in self.decals)


@functools.cache
def _elements(file):
    try:
        root = ElementTree.parse(file).getroot()
    except ElementTree.ParseError as error:
        raise ValueError(f"{file}: {error}") from error
    return {element.get("id"): element for element in root.iter() if element.get("id")}


def has_part(file, name):
    return name in _elements(file)


def read_part(file: Path, name, matrix):
    """The shapes of the element with that id, back to front, with `matrix` and all their own transforms applied."""
    return list(_referenced(file, name, matrix, {}))


def _referenced(file, name, matrix, inherited):
    if not has_part(file, name):
        raise ValueError(f"{file} has no part '{name}'")
    return _shapes(file, _elements(file)[name], matrix, inherited)


def _shapes(file, element, matrix, inherited):
    tag = element.tag.rpartition("}")[2]
    matrix @= parse_transform(element.get("transform", ""))
    style = {**inherited, **element.attrib}
    passed_on = {name: style[name] for name in _INHERITED if name in style}
    if tag == "g":
        for child in element:
            yield from _shapes(file, child, matrix, passed_on)
    elif tag == "use":
        other, _, name = style["href"].partition("#")
        offset = translate(float(style.get("x", 0)), float(style.get("y", 0)))
        yield from _referenced((file.parent / other).resolve() if other else file, name, matrix @ offset, passed_on)
    else:
        decals = [shape for child in element for shape in _shapes(file, child, matrix, {})]
        yield Shape(tag, outline_of(tag, style).transformed(matrix), style, matrix.zoom, decals)
