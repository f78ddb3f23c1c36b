"""A rig as its script describes it. Places and angles are the drawing's: y down, clockwise."""

import functools
from dataclasses import dataclass, field
from typing import NamedTuple

from pipeline.palette import SIDES

from . import drawing, matrix, painter

# Control points of the curve from a key to the next; None is a straight line.
EASES = {"smooth": (0.37, 0, 0.63, 1), "in": (0.45, 0, 0.85, 0.55), "out": (0.15, 0.55, 0.45, 1), "linear": None,
         "hold": None}
BONE_CHANNELS = {"rotate": (0,), "move": (0, 0), "scale": (1, 1)}  # With their values at rest.
SLOT_CHANNELS = ("fade", "show")
OPAQUE = (1, 1)  # A fade is (opacity, brightness).


class Key(NamedTuple):
    time: float
    value: tuple | str | None  # Numbers; for "show", a part's name or None.
    ease: str = "linear"


class Bone(NamedTuple):
    parent: str | None
    x: float
    y: float


class Slot(NamedTuple):
    bone: str
    parts: list
    hidden: bool
    local: bool  # Its parts are drawn round their own origin, which sits on the bone, instead of in place.
    size: float | None  # Stretches a local part, so that all rigs share one picture of an effect.

    @property
    def resting_part(self):
        return None if self.hidden else self.parts[0]


@dataclass
class Clip:
    length: float
    tracks: dict = field(default_factory=dict)  # (bone or slot, channel) -> keys
    events: list = field(default_factory=list)  # (time, name)


@dataclass
class Rig:
    name: str
    drawings: list = field(default_factory=list)
    view: str = ""  # A part NAME_view stands in for NAME.
    scale: float = 1
    bones: dict = field(default_factory=lambda: {"root": Bone(None, 0, 0)})
    slots: dict = field(default_factory=dict)  # Back to front.
    clips: dict = field(default_factory=dict)
    values: dict = field(default_factory=dict)
    frames: dict = field(default_factory=dict)  # Clip -> number of frames, for a rig that is shown as a sprite.
    ready_made: dict = field(default_factory=dict)  # Part -> artwork that comes from elsewhere than the drawings.

    def find_part(self, name):
        """(file, id) of a part, or None. A later drawing overrides an earlier one."""
        candidates = ((file, variant) for file in reversed(self.drawings) for variant in (f"{name}_{self.view}", name))
        return next((found for found in candidates if drawing.has_part(*found)), None)

    def artwork(self, slot, part, side, line_weight=1.0):
        """A part, at the rig's scale unless its slot places it by `placement`."""
        if part in self.ready_made:
            return self.ready_made[part]
        zoom = self.scale if self.slots[slot].size is None else 1
        return _artwork(*self.find_part(part), zoom, side, line_weight)

    def placement(self, slot):
        """Takes the slot's artwork to its bone's own coordinates."""
        entry = self.slots[slot]
        if entry.local:
            return matrix.scale(entry.size * self.scale) if entry.size else matrix.Matrix()
        bone = self.bones[entry.bone]
        return matrix.translate(-bone.x * self.scale, -bone.y * self.scale)

    def offset(self, name):
        """Where a bone rests, from its parent."""
        bone = self.bones[name]
        parent = self.bones.get(bone.parent, Bone(None, 0, 0))
        return (bone.x - parent.x) * self.scale, (bone.y - parent.y) * self.scale

    def at_rest(self, target, channel):
        if channel == "show":
            return self.slots[target].resting_part
        return BONE_CHANNELS.get(channel, OPAQUE)


@functools.cache
def _shapes(file, name, zoom):
    return drawing.read_part(file, name, matrix.scale(zoom))


@functools.cache
def _artwork(file, name, zoom, side, line_weight):
    shapes = _shapes(file, name, zoom)
    if side != SIDES[0] and not any(shape.wears_side_colour for shape in shapes):
        return _artwork(file, name, zoom, SIDES[0], line_weight)
    return painter.paint(shapes, side, line_weight)
