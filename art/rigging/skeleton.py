"""Writes a rig as the JSON that the engine's skeletal runtime reads: y up, angles counter-clockwise."""

import json
import math

from pipeline.palette import SIDES

from .rig import BONE_CHANNELS, EASES, Key

_CHANNEL_NAMES = {"rotate": "rotate", "move": "translate", "scale": "scale", "fade": "color", "show": "attachment"}
_LONGEST_TURN = 170  # Degrees. The runtime turns the shorter way round, so a longer turn needs keys on the way.


def skeleton_json(rig, atlas):
    """Adds the rig's pictures to `atlas`."""
    events = sorted({name for clip in rig.clips.values() for _, name in clip.events})
    document = {
        "bones": [_bone(rig, name) for name in rig.bones],
        "slots": [_slot(name, slot) for name, slot in rig.slots.items()],
        "skins": _skins(rig, atlas),
        "events": {name: {} for name in events},
        "animations": {name: _animation(rig, clip) for name, clip in rig.clips.items()},
    }
    return json.dumps(document, separators=(",", ":")) + "\n"


def _point(x, y):
    return {"x": round(x, 2), "y": round(0 - y, 2)}


def _bone(rig, name):
    parent = rig.bones[name].parent
    return {"name": name, **({"parent": parent} if parent else {}), **_point(*rig.offset(name))}


def _slot(name, slot):
    return {"name": name, "bone": slot.bone, **({} if slot.hidden else {"attachment": slot.resting_part})}


def _skins(rig, atlas):
    """A part that looks the same on every side is in the default skin alone."""
    skins = {name: {} for name in ("default", *SIDES)}
    for slot, entry in rig.slots.items():
        for part in entry.parts:
            versions = {side: rig.artwork(slot, part, side) for side in SIDES}
            if len(set(versions.values())) == 1:
                versions = {"default": versions[SIDES[0]]}
            for skin, artwork in versions.items():
                skins[skin].setdefault(slot, {})[part] = _attachment(artwork, rig.placement(slot), atlas)
    return skins


def _attachment(artwork, placement, atlas):
    box = atlas.add(artwork)
    return {"path": artwork.name, **_point(*placement.apply(box.centre)),
            "width": round(box.width * placement.zoom, 2), "height": round(box.height * placement.zoom, 2)}


def _animation(rig, clip):
    animation = {"bones": {}, "slots": {}}
    tracks = {("root", "rotate"): [Key(0, (0,))]} | clip.tracks
    for (target, channel), keys in tracks.items():
        if keys[0].time > 0:
            keys = [Key(0, rig.at_rest(target, channel) if channel == "show" else keys[0].value), *keys]
        if (target, channel) == ("root", "rotate") and keys[-1].time < clip.length:
            keys = [*keys, keys[-1]._replace(time=clip.length)]  # A clip lasts until its last key.
        if channel == "rotate":
            keys = _in_short_turns(keys)
        group = animation["bones" if channel in BONE_CHANNELS else "slots"]
        group.setdefault(target, {})[_CHANNEL_NAMES[channel]] = [_key(rig, channel, key) for key in keys]
    if clip.events:
        animation["events"] = [{"time": time, "name": name} for time, name in sorted(clip.events)]
    return animation


def _in_short_turns(keys):
    result = []
    for key, following in zip(keys, keys[1:]):
        turn, duration = following.value[0] - key.value[0], following.time - key.time
        steps = math.ceil(abs(turn) / _LONGEST_TURN)
        if steps < 2 or key.ease == "hold":
            result.append(key)
        else:
            result += [Key(key.time + duration * i / steps, (key.value[0] + turn * i / steps,)) for i in range(steps)]
    return result + keys[-1:]


def _key(rig, channel, key):
    entry = {"time": round(key.time, 4)}
    match channel, key.value:
        case "show", part:
            return entry | {"name": part}
        case "rotate", (angle,):
            entry["angle"] = round(0 - angle, 2)
        case "move", (x, y):
            entry |= _point(x * rig.scale, y * rig.scale)
        case "scale", (x, y):
            entry |= {"x": round(x, 3), "y": round(y, 3)}
        case "fade", (opacity, brightness):
            entry["color"] = bytes(round(255 * share) for share in (*[brightness] * 3, opacity)).hex()
    curve = "stepped" if key.ease == "hold" else EASES[key.ease]
    return entry | {"curve": curve} if curve else entry
