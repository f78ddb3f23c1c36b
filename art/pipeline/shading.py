"""Gives a shape that says paint="steel" its three tones, lit from the upper left."""

import xml.etree.ElementTree as ET

DEFAULT_DEPTH = 5
#: The lit rim's width as a share of the shaded one's.
RIM = 0.8
GROUP_ATTRIBUTES = ("transform", "opacity", "filter", "clip-path", "mask")


def shade(shape, key):
    """A group that draws `shape` shaded and outlined. `key` makes the ids of its clip paths unique."""
    geometry = dict(shape.attrib)
    material, depth = geometry.pop("paint"), float(geometry.pop("depth", DEFAULT_DEPTH))
    group = ET.Element("g", {name: geometry.pop(name) for name in GROUP_ATTRIBUTES if name in geometry})

    def copy(parent, shift=0.0, **style):
        ET.SubElement(parent, shape.tag, {**geometry, "transform": f"translate({shift * 0.7:g} {shift:g})", **style})

    def clipped(parent, name, shift):
        rule = {"clip-rule": geometry.get("fill-rule", "nonzero")}
        copy(ET.SubElement(group, "clipPath", id=name, **rule), shift)
        return ET.SubElement(parent, "g", {"clip-path": f"url(#{name})"})

    copy(group, fill=f"${material}-dark", stroke="none")
    inside = clipped(group, f"inside{key}", 0)
    copy(inside, -depth, fill=f"${material}-light", stroke="none")
    copy(clipped(inside, f"lit{key}", -depth), depth * RIM, fill=f"url(#{material}-fade)", stroke="none")
    copy(group, fill="none")
    return group
