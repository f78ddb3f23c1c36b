"""Each instrument gives the sound of one note. Drums ignore the pitch and the length."""

import functools

from .synth import RATE, Sound, frames, mix, noise, tone


def partials(pitch, seconds, table):
    """A struck body that rings at (ratio, gain, share of the length) for each row."""
    return mix(tone(pitch * ratio, seconds * share).struck() * gain for ratio, gain, share in table
               if pitch * ratio < RATE / 2)


@functools.cache
def bell(pitch, seconds):
    return partials(pitch, seconds + 0.7, ((1, 0.7, 1), (2, 0.25, 0.6), (3.01, 0.12, 0.35), (5.4, 0.08, 0.15)))


def metal(pitch, seconds):
    return partials(pitch, seconds, ((1, 0.5, 1), (1.59, 0.4, 0.8), (2.32, 0.35, 0.6), (3.71, 0.25, 0.4), (5.2, 0.2, 0.25)))


@functools.cache
def guitar(pitch, seconds):
    """A burst of noise circles in a delay one period long, and loses its highs on every round."""
    period = RATE / pitch - 0.5
    whole, part = int(period), period % 1
    string = noise((whole + 2) / RATE, round(pitch)).low(2600).samples
    bias = sum(string) / len(string)
    string = [sample - bias for sample in string]
    for index in range(len(string), frames(seconds + 0.9)):
        back = index - whole
        string.append(0.498 * ((1 - part) * string[back] + string[back - 1] + part * string[back - 2]))
    return Sound(string).shaped(0.002, 0.5) * 1.8


@functools.cache
def whistle(pitch, seconds):
    length = seconds + 0.08
    voice = tone(pitch, length, vibrato=0.006) + tone(pitch * 2, length, vibrato=0.006) * 0.12
    return (voice + noise(length).band(pitch * 2, 6) * 0.2).shaped(0.06, 0.16) * 0.7


@functools.cache
def horn(pitch, seconds):
    length = seconds + 0.04
    reeds = tone(pitch * 0.998, length, "saw", vibrato=0.003) + tone(pitch * 1.003, length, "saw")
    return reeds.low((pitch * 6, pitch * 3), 1.0).shaped(0.025, 0.07) * 0.45


@functools.cache
def pad(pitch, seconds):
    length = seconds + 0.4
    strings = tone(pitch * 0.996, length, "saw") + tone(pitch * 1.004, length, "saw")
    return strings.low(pitch * 3).shaped(0.45, 0.6) * 0.4


@functools.cache
def staccato(pitch, seconds):
    bows = tone(pitch * 0.997, seconds, "saw") + tone(pitch * 1.003, seconds, "saw")
    return bows.low((pitch * 8, pitch * 2)).struck(0.15).shaped(0.006, 0.02) * 0.6


@functools.cache
def bass(pitch, seconds):
    string = tone(pitch, seconds) * 0.7 + tone(pitch, seconds, "saw").low((1100, 260)) * 0.6
    return string.struck(0.35).shaped(0.004, 0.03)


@functools.cache
def kick(*_):
    return (tone((150, 62), 0.06).shaped(0.001, 0.01) + tone((66, 44), 0.26).struck(0.01).at(0.045)
            + noise(0.015).band(2400).struck() * 0.5)


@functools.cache
def snare(*_):
    return noise(0.22, 1).high(1300).low(8000).struck() * 0.9 + tone((240, 170), 0.1).struck() * 0.6


@functools.cache
def tom(*_):
    return tone((150, 84), 0.4).struck() + noise(0.06, 2).band(700).struck() * 0.7


@functools.cache
def shaker(*_):
    return noise(0.07, 3).high(6000).struck(0.02).shaped(0.006)


@functools.cache
def cymbal(*_):
    return noise(1.8, 4).high(4200).struck(0.008) * 0.7
