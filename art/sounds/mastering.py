"""Brings a sound to its level, puts it in a room and encodes it."""

import array
import itertools
import math
import operator
import tempfile
from pathlib import Path

from pipeline import tools
from pipeline.errors import ArtError

from .synth import HEADROOM, RATE, Sound, frames

#: No sample goes beyond it; the rest is room for the encoder's overshoot.
CEILING = 0.8
#: What the decoded file may reach: a little over the ceiling, well under full scale.
DECODED_PEAK = 0.9
#: Effects are at -32 to -12 dB. The music's average is some 3 dB under a light weapon's loudest tenth of a second,
#: so that the battle is heard over it.
LEVELS = (-32, -12)
MUSIC_LEVEL = -27
#: How far the file may land from its level: tanh and the encoder take a little.
LEVEL_TOLERANCE = 1.5
#: About as long as the ear sums loudness.
LOUDNESS_WINDOW = 0.1
SILENCE = 0.002
#: The most that a file's mean may stray from zero: more is a thump where it starts and stops.
GREATEST_DC = 0.001
ATTACK, RELEASE = 0.002, 0.005
#: The frames at each end of an effect, and what they may reach.
EDGE, EDGE_LEVEL = 4, 0.05


class Book:
    """Collects recipes: `@BOOK.sound(level)` on a function makes the file of its name."""

    def __init__(self):
        self.recipes = {}

    def sound(self, level, room=0):
        """`level` is the loudest tenth of a second in dB below full scale; `room` is reverberation, 0 to 100."""
        if not LEVELS[0] <= level <= LEVELS[1]:
            raise ArtError(f"a level of {level} dB is outside {LEVELS[0]} to {LEVELS[1]}")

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
    # What the filter leaves of a recipe's offset is taken out, and the fades bring the ends back to silence.
    centre = sum(samples) / len(samples)
    samples = Sound(sample - centre for sample in samples).shaped(ATTACK, RELEASE).samples
    data = _encode(_floats(samples), 1, 1)
    check_effect(recipe.__name__, decode(data), level)
    return data


def loop(piece):
    score = piece()
    samples = _floats([0]) * (2 * len(score.left))
    samples[0::2], samples[1::2] = _floats(score.left), _floats(score.right)
    # The end's echo must already be in the room at the start, and the filter settled.
    lead_in = 2 * frames(3)
    samples = _sox(samples[-lead_in:] + samples, 2, "f32", ["highpass", "25", *_reverb(45, stereo_depth=100)])
    samples = _floats(samples)[lead_in:]
    gain = _gain_to(MUSIC_LEVEL, sum(map(operator.mul, samples, samples)) / len(samples))
    data = _encode(samples, 2, min(gain, CEILING / max(map(abs, samples))))
    check_loop(piece.__name__, decode(data, 2))
    return data


def decode(data, channels=1):
    """The samples of an MP3 as a player hears them, channels apart."""
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "sound.mp3"
        path.write_bytes(data)
        pcm = array.array("h", tools.run(["lame", "--quiet", "--decode", "-t", str(path), "-"], subject="mp3"))
    return [[sample / 32768 for sample in pcm[channel::channels]] for channel in range(channels)]


def loudest(samples, seconds=LOUDNESS_WINDOW):
    """The loudest stretch of that length, in dB below full scale; a shorter sound is followed by silence."""
    window = frames(seconds)
    samples = list(samples) + [0.0] * (window - len(samples))
    sums = [0.0, *itertools.accumulate(map(operator.mul, samples, samples))]
    return 10 * math.log10(max(map(operator.sub, sums[window:], sums)) / window + 1e-20)


def check_effect(name, channels, level):
    """Raises, naming the sound, when the file is not what its recipe asked for."""
    samples = channels[0]
    _check_common(name, channels)
    if abs(loudest(samples) - level) > LEVEL_TOLERANCE:
        raise ArtError(f"{name}: its loudest tenth of a second is at {loudest(samples):.1f} dB, not {level}")
    # The fades hold the edges near silence; all that is left there is the encoder's noise.
    if max(map(abs, samples[:EDGE] + samples[-EDGE:])) > EDGE_LEVEL:
        raise ArtError(f"{name}: it starts or ends with a click")


def check_loop(name, channels):
    _check_common(name, channels)
    near = frames(0.1)
    for samples in channels:
        # Across the seam, the step from the last sample to the first is no greater than the steps beside it.
        steps = [abs(after - before) for before, after in itertools.pairwise(samples[-near:] + samples[:near])]
        if steps[near - 1] > max(steps[:near - 1] + steps[near:]):
            raise ArtError(f"{name}: the loop clicks at its seam")
    if loudest([sum(both) / 2 for both in zip(*channels)], 0.4) > MUSIC_LEVEL + 6:
        raise ArtError(f"{name}: it is too loud to stay under the effects")


def _check_common(name, channels):
    peak = max(max(map(abs, samples)) for samples in channels)
    if peak > DECODED_PEAK:
        raise ArtError(f"{name}: it peaks at {peak:.2f}, beyond {DECODED_PEAK}")
    for samples in channels:
        if abs(sum(samples) / len(samples)) > GREATEST_DC:
            raise ArtError(f"{name}: it is off centre by {sum(samples) / len(samples):.4f}")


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
