"""Reads an SVG source: many named pictures that share parts and the palette. docs/art.md describes the format."""

import functools
import itertools
import re
import xml.etree.ElementTree as ET
from pathlib import Path

from . import palette
from .errors import ArtError
from .picture import Picture, document
from .shading import shade

SHARED = Path(__file__).resolve().parents[1] / "shared"
OUTLINE = 'stroke="$ink" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
SYMBOL_ATTRIBUTES = ("id", "viewBox", "scale", "tints")


def _parse(text, subject):
    try:
        root = ET.fromstring(text)
    except ET.ParseError as error:
        raise ArtError(f"{subject}: {error}") from None
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root


def _by_id(root):
    return {element.get("id"): element for element in root.iter() if "id" in element.attrib}


@functools.cache
def _shared_parts():
    parts = {}
    for path in sorted(SHARED.glob("*.svg")):
        parts |= _by_id(_parse(path.read_bytes(), path))
    return parts


def _tinted(value, tint):
    return re.sub(r"(^|[$#])side\b", rf"\g<1>{tint}", value)


class Source:
    """One SVG file, or `text` standing in for it."""

    def __init__(self, path, text=None):
        self._path = path
        self._root = _parse(text or Path(path).read_bytes(), path)
        self._parts = _shared_parts() | _by_id(self._root)

    def symbols(self):
        return [symbol.get("id") for symbol in self._root.findall("symbol")]

    def pictures(self):
        """Every top-level symbol as "ID.png"; one whose id holds "{side}" comes once in each of its tints."""
        for name in self.symbols():
            tints = self._parts[name].get("tints", "").split() or palette.SIDES
            for tint in tints if "{side}" in name else tints[:1]:
                yield self.picture(name, tint)

    def picture(self, symbol_id, tint=palette.SIDES[0], name=None):
        symbol = self._part(symbol_id)
        box = [float(number) for number in symbol.get("viewBox").split()]
        name = name or symbol_id.replace("{side}", tint) + ".png"
        return self._finish(name, box, float(symbol.get("scale", 1)), self._as_group(symbol), tint)

    def compose(self, name, box, markup, tint=palette.SIDES[0], scale=1):
        """A picture of `markup`, which may use this source's parts; `box` is (left, top, width, height)."""
        return self._finish(name, box, scale, _parse(f"<g>{markup}</g>", name), tint)

    def _finish(self, name, box, scale, drawing, tint):
        try:
            keys = itertools.count()
            body = ET.tostring(self._expand(drawing, tint, keys), encoding="unicode")
            body = palette.resolve(f"<defs>{self._definitions(body, tint, keys)}</defs><g {OUTLINE}>{body}</g>")
        except ArtError as error:
            raise ArtError(f"{self._path}: {name}: {error}") from None
        width, height = round(box[2] * scale), round(box[3] * scale)
        return Picture(name, width, height, document(width, height, body, box), (-box[0] * scale, -box[1] * scale))

    def _part(self, part_id):
        if part_id not in self._parts:
            raise ArtError(f"nothing has the id '{part_id}'")
        return self._parts[part_id]

    @staticmethod
    def _as_group(part):
        copy = ET.Element("g" if part.tag == "symbol" else part.tag,
                          {name: value for name, value in part.items() if name not in SYMBOL_ATTRIBUTES})
        copy.text = part.text
        copy.extend(part)
        return copy

    def _expand(self, element, tint, keys):
        """A copy in plain SVG: parts written out, the tint put in, painted shapes shaded."""
        attributes = {name: _tinted(value, tint) for name, value in element.items()}
        tint = attributes.pop("tint", tint)
        children = list(element)
        if element.tag == "use":
            children = [self._as_group(self._part(attributes.pop("href").lstrip("#")))]
            place = f" translate({attributes.pop('x', 0)} {attributes.pop('y', 0)})"
            attributes["transform"] = attributes.get("transform", "") + place
        copy = ET.Element("g" if element.tag == "use" else element.tag, attributes)
        copy.text = (element.text or "").strip()
        copy.extend([self._expand(child, tint, keys) for child in children])
        return shade(copy, next(keys)) if "paint" in attributes else copy

    def _definitions(self, body, tint, keys):
        """Only the gradients, filters and clips that `body` needs, so that changing another leaves its hash alone."""
        definitions = ""
        while missing := sorted(set(re.findall(r"url\(#([^)]+)\)", body + definitions))
                                - set(re.findall(r'\bid="([^"]+)"', body + definitions))):
            for name in missing:
                definitions += palette.gradient(name) or ET.tostring(self._expand(self._part(name), tint, keys),
                                                                     encoding="unicode")
        return definitions


def pictures_in(folder):
    """The pictures of every source in a folder and below it."""
    return [picture for path in sorted(Path(folder).rglob("*.svg")) for picture in Source(path).pictures()]
