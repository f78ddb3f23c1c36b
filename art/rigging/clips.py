"""Turns the indented lines under a rig script's `clip` into keys."""

import math
from string import Template

from .arithmetic import evaluate
from .rig import BONE_CHANNELS, EASES, SLOT_CHANNELS, Clip, Key

_TIME_DIGITS = 4


def read_clip(rig, length, lines, motions, left_out):
    """`motions` maps a name to (default arguments, lines); `left_out` holds the optional slots that the rig lacks."""
    clip = Clip(round(evaluate(length, rig.values), _TIME_DIGITS))
    values = {**rig.values, "end": clip.length}
    for line in _played(lines, motions):
        with line.blamed():
            if line.words[0] == "event":
                clip.events.append((evaluate(line.words[2], values), line.words[1]))
            else:
                _add_tracks(rig, clip, line.words, values, left_out)
    return clip


def _played(lines, motions):
    for line in lines:
        if line.words[0] != "play":
            yield line
            continue
        with line.blamed():
            defaults, body = motions[line.words[1]]
            arguments = defaults | dict(word.split("=") for word in line.words[2:])
            arguments = {name: text if text.isidentifier() else f"({text})" for name, text in arguments.items()}
            body = [step._replace(words=[Template(word).substitute(arguments) for word in step.words]) for step in body]
        yield from _played(body, motions)


def _add_tracks(rig, clip, words, values, left_out):
    targets, channel, *rest = words
    if channel not in (*BONE_CHANNELS, *SLOT_CHANNELS):
        raise ValueError(f"'{channel}' is no channel")
    if rest[0] == "every":
        keys = _repeated(_keys(rest[2:], channel, values), evaluate(rest[1], values), clip.length)
    else:
        keys = _keys(rest, channel, values)
    for target in rig.slots if targets == "*" else targets.split("+"):
        if channel in SLOT_CHANNELS and target in left_out:
            continue
        if target not in (rig.bones if channel in BONE_CHANNELS else rig.slots):
            raise ValueError(f"nothing named '{target}' can {channel}")
        if channel == "show" and any(key.value not in (None, *rig.slots[target].parts) for key in keys):
            raise ValueError(f"the slot '{target}' only holds {rig.slots[target].parts}")
        clip.tracks[target, channel] = keys


def _keys(words, channel, values):
    """Tuning may shorten a clip: keys past its end move back to it, and of two that meet, the later one holds."""
    keys = {}
    for text in " ".join(words).split(", "):
        time, _, value = text.rpartition(": ")
        time, value = round(min(evaluate(time or "0", values), values["end"]), _TIME_DIGITS), value.split()
        if time < max(keys, default=0):
            raise ValueError(f"the key '{text}' falls at {time} s, before the one in front of it")
        ease = value.pop() if value[-1] in EASES else "smooth"
        keys[time] = Key(time, _value(channel, value, values), "hold" if channel == "show" else ease)
    return list(keys.values())


def _value(channel, words, values):
    if channel == "show":
        return None if words == ["none"] else words[0]
    numbers = [evaluate(word, values) for word in words]
    if len(numbers) == 1 and channel in ("scale", "fade"):
        numbers.append(numbers[0] if channel == "scale" else 1)
    if len(numbers) != (1 if channel == "rotate" else 2):
        raise ValueError(f"'{' '.join(words)}' is no value for {channel}")
    return tuple(numbers)


def _repeated(keys, period, length):
    starts = (period * turn for turn in range(math.ceil(length / period) + 1))
    shifted = (key._replace(time=round(start + key.time, _TIME_DIGITS)) for start in starts for key in keys)
    return list({key.time: key for key in shifted if key.time <= length}.values())
