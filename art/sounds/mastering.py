"""Brings a sound to its level, puts it in a room and encodes it."""

import array
import itertools
import math
import operator
import tempfile
from pathlib import Path

from pipeline import tools

from .synth import HEADROOM, RATE, Sound, frames

#: No sample goes beyond it; the rest is room for the encoder's overshoot.
CEILING = 0.8
MUSIC_LEVEL = -22
#: About as long as the ear sums loudness.
LOUDNESS_WINDOW = 0.1
SILENCE = 0.002


class Book:
    """Collects recipes: `@BOOK.sound(level)` on a function makes the file of its name."""

    def __init__(self):
        self.recipes = {}

    def sound(self, level, room=0):
        """`level` is the loudest tenth of a second in dB below full scale; `room` is reverberation, 0 to 100."""
        def record(recipe):
            self.recipes[recipe.__name__] = (recipe, level, room)
            return recipe
        return record


def effect(recipe, level, room):
    samples = _floats((recipe().high(30) * HEADROOM).samples + [0.0] * frames(1))
    if room:
        samples = _floats(_sox(samples, 1, "f32", _reverb(room, stereo_depth=0)))
    sums, window = [0.0, *itertools.accumulate(map(operator.mul, samples, samples))], frames(LOUDNESS_WINDOW)
    gain = _gain_to(level, max(map(operator.sub, sums[window:], sums)) / window)
    samples = [CEILING * math.tanh(sample * gain / CEILING) for sample in samples]
    while abs(samples[-1]) < SILENCE:
        samples.pop()
    return _encode(_floats(Sound(samples).shaped(0, 0.005).samples), 1, 1)


def loop(piece):
    score = piece()
    samples = _floats([0]) * (2 * len(score.left))
    samples[0::2], samples[1::2] = _floats(score.left), _floats(score.right)
    lead_in = 2 * frames(3)  # The end's echo must already be in the room at the start.
    samples = _floats(_sox(samples[-lead_in:] + samples, 2, "f32", _reverb(45, stereo_depth=100)))[lead_in:]
    gain = _gain_to(MUSIC_LEVEL, sum(map(operator.mul, samples, samples)) / len(samples))
    return _encode(samples, 2, min(gain, CEILING / max(map(abs, samples))))


def _floats(samples):
    return array.array("f", samples)


def _gain_to(level, power):
    return 10 ** (level / 20) / math.sqrt(power)


def _reverb(room, stereo_depth):
    return ["reverb", str(room), "60", "80", str(stereo_depth), "12", "-4"]


def _sox(samples, channels, output_type, effects):
    raw = ["-r", str(RATE), "-c", str(channels), "-"]
    return tools.run(["sox", "-R", "-D", "-t", "f32", *raw, "-t", output_type, *raw, *effects], samples.tobytes(), "sox")


def _encode(samples, channels, gain):
    data = _sox(samples, channels, "s16", ["vol", f"{gain:.5f}"])
    # Only into a file does lame write the header that lets a player loop without a gap.
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "sound.mp3"
        tools.run(["lame", "--quiet", "-r", "-s", str(RATE / 1000), "-m", "m" if channels == 1 else "j",
                   "-b", str(80 * channels), "-", str(path)], data, "mp3")
        return path.read_bytes()
