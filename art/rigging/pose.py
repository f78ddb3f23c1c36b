"""Draws a rig at one moment of a clip, for icons and for the frames of sprite animations."""

from . import matrix
from .outline import Box
from .rig import EASES

_BISECTIONS = 16


def _eased(ease, share):
    if not EASES[ease]:
        return 0 if ease == "hold" else share

    def along(first, second, t):
        return 3 * t * (1 - t) * ((1 - t) * first + t * second) + t ** 3

    x1, y1, x2, y2 = EASES[ease]
    low, high = 0, 1
    for _ in range(_BISECTIONS):
        middle = (low + high) / 2
        low, high = (middle, high) if along(x1, x2, middle) < share else (low, middle)
    return along(y1, y2, low)


class Pose:
    def __init__(self, rig, clip, time):
        self.rig = rig
        self.tracks = rig.clips[clip].tracks
        self.time = time
        self.bones = {}
        for name, bone in rig.bones.items():
            self.bones[name] = self.bones.get(bone.parent, matrix.Matrix()) @ self._local(name)

    def value(self, target, channel):
        keys = self.tracks.get((target, channel))
        if not keys or (channel == "show" and self.time < keys[0].time):
            return self.rig.at_rest(target, channel)
        before = next((key for key in reversed(keys) if key.time <= self.time), keys[0])
        after = next((key for key in keys if key.time > self.time), before)
        if channel == "show" or after is before:
            return before.value
        share = _eased(before.ease, (self.time - before.time) / (after.time - before.time))
        return tuple(a + (b - a) * share for a, b in zip(before.value, after.value))

    def _local(self, bone):
        (x, y), (dx, dy) = self.rig.offset(bone), self.value(bone, "move")
        return (matrix.translate(x + dx * self.rig.scale, y + dy * self.rig.scale) @
                matrix.rotate(*self.value(bone, "rotate")) @ matrix.scale(*self.value(bone, "scale")))

    def draw(self, side, line_weight=1.0, without=()):
        """Returns an SVG fragment and the box round it. A fade's brightness is not shown."""
        markup, corners = "", []
        for name, slot in self.rig.slots.items():
            part, opacity = self.value(name, "show"), self.value(name, "fade")[0]
            place = self.bones[slot.bone] @ self.rig.placement(name)
            if part and opacity > 0 and place.zoom > 0 and name not in without:
                artwork = self.rig.artwork(name, part, side, line_weight)
                markup += f'<g transform="{place}" opacity="{opacity:.3f}">{artwork.markup}</g>'
                corners += map(place.apply, artwork.box.corners)
        return markup, Box.around(corners or [(0, 0)])
