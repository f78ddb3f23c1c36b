"""Notes on a time line.

A line is words like `F#4:2`: a note and its length in beats, which carries over to the next word. `-` is a rest, `+`
joins a chord, `x` strikes a drum, and `|` is only there for the reader.
"""

import math
import operator

from .synth import HEADROOM, Sound, frames

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    step = _SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((step - 69) / 12)


def notes(line):
    """(beat, pitch, beats) of each note."""
    beat, beats = 0.0, 1.0
    for word in line.replace("|", " ").split():
        chord, _, length = word.partition(":")
        beats = float(length or beats)
        if chord != "-":
            yield from ((beat, 0 if note == "x" else pitch(note), beats) for note in chord.split("+"))
        beat += beats


def _mix_into(track, start, samples):
    track[start:start + len(samples)] = map(operator.add, track[start:start + len(samples)], samples)


def phrase(instrument, line, beat_seconds):
    result = []
    for beat, hertz, beats in notes(line):
        start, samples = frames(beat * beat_seconds), instrument(hertz, beats * beat_seconds).samples
        result += [0.0] * (start + len(samples) - len(result))
        _mix_into(result, start, samples)
    return Sound(result)


class Loop:
    """Stereo bars of four beats. What rings past the end is heard at the start, so the seam is silent."""

    def __init__(self, tempo, bars):
        self._beat = 60 / tempo
        self.left, self.right = ([0.0] * frames(4 * bars * self._beat) for _ in range(2))

    def play(self, instrument, line, bars, gain, pan=0.0, octave=0):
        """Starts the line at each of `bars`. `pan` goes from -1, left, to 1."""
        angle = (pan + 1) * math.pi / 4
        part = phrase(lambda hertz, seconds: instrument(hertz * 2 ** octave, seconds), line, self._beat)
        for channel, share in ((self.left, math.cos(angle)), (self.right, math.sin(angle))):
            samples = (part * (gain * share * HEADROOM)).samples
            for bar in bars:
                self._add(channel, frames(4 * bar * self._beat), samples)

    @staticmethod
    def _add(channel, start, samples):
        room = len(channel) - start
        _mix_into(channel, start, samples[:room])
        _mix_into(channel, 0, samples[room:])
