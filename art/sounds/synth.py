"""Oscillators, filters and envelopes. Times are in seconds and pitches in hertz."""

import itertools
import math
import operator
import random

RATE = 32000
FILTER_BLOCK = 32
#: A finished mix is scaled by it, so that sums and echoes do not clip inside sox.
HEADROOM = 0.125
#: From phases, in turns, to samples.
SHAPES = {
    "sine": lambda phases: [math.sin(math.tau * phase) for phase in phases],
    "triangle": lambda phases: [4 * abs((phase + 0.75) % 1.0 - 0.5) - 1 for phase in phases],
    "saw": lambda phases: [2.0 * (phase % 1.0) - 1.0 for phase in phases],
    "square": lambda phases: [1.0 if phase % 1.0 < 0.5 else -1.0 for phase in phases],
}


def frames(seconds):
    return round(seconds * RATE)


def _glide(value, count):
    """`value` for each frame: a number stays, a pair (from, to) moves by equal ratios."""
    if not isinstance(value, tuple):
        return itertools.repeat(value, count)
    start, end = value
    return itertools.accumulate(itertools.repeat((end / start) ** (1 / count), count - 1), operator.mul, initial=start)


class Sound:
    """Mono samples. `a + b` mixes, `a * 0.5` scales; every operation gives a new sound."""

    def __init__(self, samples=()):
        self.samples = list(samples)

    def __add__(self, other):
        return Sound(itertools.starmap(operator.add, itertools.zip_longest(self.samples, other.samples, fillvalue=0.0)))

    def __mul__(self, gain):
        return Sound([sample * gain for sample in self.samples])

    def at(self, seconds):
        return Sound([0.0] * frames(seconds) + self.samples)

    def repeated(self, count, every):
        return mix(self.at(index * every) for index in range(count))

    def shaped(self, attack=0.002, release=0.01):
        """Straight fades at both ends."""
        samples, rise, fall = self.samples.copy(), frames(attack), frames(release)
        for index in range(min(rise, len(samples))):
            samples[index] *= index / rise
        for index in range(min(fall, len(samples))):
            samples[-1 - index] *= index / fall
        return Sound(samples)

    def struck(self, falls_to=0.004):
        """Starts at once and dies away over its length."""
        return Sound(map(operator.mul, self.samples, _glide((1, falls_to), len(self.samples)))).shaped(0.001)

    def tremolo(self, rate, depth=1.0):
        return Sound([sample * (1 - depth * (0.5 - 0.5 * math.cos(math.tau * phase)))
                      for sample, phase in zip(self.samples, _phases(rate, len(self.samples)))])

    def driven(self, amount):
        return Sound([math.tanh(sample * amount) for sample in self.samples])

    def low(self, cutoff, sharpness=0.7):
        return self._filtered(cutoff, sharpness, lambda gain: (gain * gain, 2 * gain * gain, gain * gain))

    def band(self, centre, sharpness=1.5):
        return self._filtered(centre, sharpness, lambda gain: (gain / sharpness, 0, -gain / sharpness))

    def high(self, cutoff):
        return self._filtered(cutoff, 0.7, lambda gain: (1, -2, 1))

    def _filtered(self, cutoff, sharpness, zeros):
        """A two-pole filter, tuned anew for each block of samples."""
        result, first, second = [], 0.0, 0.0
        starts = range(0, len(self.samples), FILTER_BLOCK)
        for start, hertz in zip(starts, _glide(cutoff, len(starts))):
            gain = math.tan(math.pi * min(hertz / RATE, 0.45))
            norm = 1 + gain / sharpness + gain * gain
            b0, b1, b2 = (weight / norm for weight in zeros(gain))
            a1, a2 = 2 * (gain * gain - 1) / norm, (1 - gain / sharpness + gain * gain) / norm
            for sample in self.samples[start:start + FILTER_BLOCK]:
                out = b0 * sample + first
                first = b1 * sample - a1 * out + second
                second = b2 * sample - a2 * out
                result.append(out)
        return Sound(result)


def mix(sounds):
    return sum(sounds, Sound())


def _phases(pitch, count):
    step = tuple(end / RATE for end in pitch) if isinstance(pitch, tuple) else pitch / RATE
    return itertools.accumulate(_glide(step, count))


def tone(pitch, seconds, shape="sine", vibrato=0.0, vibrato_rate=5.5):
    """`vibrato` is a share of the pitch."""
    phases = _phases(pitch, frames(seconds))
    if vibrato:
        swing = vibrato * (pitch[0] if isinstance(pitch, tuple) else pitch) / (math.tau * vibrato_rate)
        phases = [phase + swing * wave for phase, wave in zip(phases, tone(vibrato_rate, seconds).samples)]
    return Sound(SHAPES[shape](phases))


def noise(seconds, seed=0):
    draw = random.Random(seed).random
    return Sound([2 * draw() - 1 for _ in range(frames(seconds))])
