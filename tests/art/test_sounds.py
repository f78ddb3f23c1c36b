"""The sounds: what mastering makes of a recipe, what the checks refuse, and whether the game asks for what is made."""

import math
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "art"))

from pipeline.errors import ArtError
from sounds import mastering
from sounds.catalogue import SOUNDS
from sounds.instruments import bass, kick
from sounds.score import Loop
from sounds.synth import RATE, Sound, frames, noise, tone


def sine(seconds, level, fade=0.01):
    """A 440 Hz tone whose loudest tenth of a second is at `level`."""
    return (tone(440, seconds) * (10 ** (level / 20) * math.sqrt(2))).shaped(fade, fade).samples


def harsh():
    """Square waves and noise that start and stop at full strength, off centre."""
    body = tone(110, 0.3, "square") + noise(0.3).low(3000) * 2 + tone(5000, 0.05, "saw").at(0.1) * 3
    return Sound(sample + 0.4 for sample in body.samples)


def two_bars():
    """Four seconds whose last note rings on past the end."""
    loop = Loop(tempo=120, bars=2)
    loop.play(kick, "x:1 x x x", [0, 1], 0.5)
    loop.play(bass, "D2:1 F2 A2 D3:2.5", [1], 0.5, pan=-0.4)
    return loop


class Mastering(unittest.TestCase):
    def test_a_harsh_recipe_comes_out_at_its_level_centred_faded_and_under_the_ceiling(self):
        for level, room in ((-30, 0), (-18, 30), (-12, 0)):
            with self.subTest(level=level, room=room):
                samples = mastering.decode(mastering.effect(harsh, level, room))[0]
                self.assertAlmostEqual(mastering.loudest(samples), level, delta=mastering.LEVEL_TOLERANCE)
                self.assertLess(max(map(abs, samples)), mastering.DECODED_PEAK)
                self.assertLess(abs(sum(samples) / len(samples)), mastering.GREATEST_DC)
                self.assertLess(max(map(abs, samples[:4] + samples[-4:])), mastering.EDGE_LEVEL)

    def test_a_loop_joins_without_a_step_and_sits_at_the_music_level(self):
        left, right = mastering.decode(mastering.loop(two_bars), 2)
        self.assertEqual(len(left), frames(4))
        for samples in (left, right):
            steps = [abs(after - before) for before, after in zip(samples, samples[1:])]
            self.assertLessEqual(abs(samples[0] - samples[-1]), max(steps[:frames(0.1)] + steps[-frames(0.1):]))
        power = sum(sample * sample for sample in left + right) / (2 * len(left))
        self.assertAlmostEqual(10 * math.log10(power), mastering.MUSIC_LEVEL, delta=1)

    def test_the_checks_refuse_a_sound_that_clips_strays_from_its_level_is_off_centre_or_clicks(self):
        good = sine(0.5, -20)
        mastering.check_effect("good", [good], -20)
        cases = {
            "peaks at 1.00": [max(-1.0, min(1.0, sample * 8)) for sample in good],
            "at -20.0 dB, not -30": good,
            "off centre": [sample + 0.01 for sample in sine(0.5, -20)],
            "click": sine(0.505, -20, fade=0),
        }
        for message, samples in cases.items():
            with self.subTest(message), self.assertRaisesRegex(ArtError, f"^bad: .*{message}"):
                mastering.check_effect("bad", [samples], -30 if "not -30" in message else -20)
        with self.assertRaisesRegex(ArtError, "outside"):
            mastering.Book().sound(-6)

    def test_the_checks_refuse_a_loop_that_jumps_at_its_seam_or_drowns_the_effects(self):
        rising = [0.3 * (index / frames(2) - 0.5) for index in range(frames(2))]  # It falls back at the seam.
        with self.assertRaisesRegex(ArtError, "^music: .*seam"):
            mastering.check_loop("music", [rising, rising])
        loud = sine(2, mastering.MUSIC_LEVEL + 10, fade=0)[:frames(2)]
        with self.assertRaisesRegex(ArtError, "^music: .*under the effects"):
            mastering.check_loop("music", [loud, loud])


def named_sounds():
    """(file, sound) for every sound that a layout, a unit file, the limits list or the code names."""
    named = set()
    for path in (*(ROOT / "assets").rglob("*.xml"), *(ROOT / "Classes").rglob("*.cpp")):
        named |= {(path, name) for name in re.findall(r"audio/((?:sound|music)/\w+)\.mp3", path.read_text())}
    return named


class Names(unittest.TestCase):
    def test_every_sound_the_game_names_is_made(self):
        named = named_sounds()
        self.assertTrue(named)
        self.assertEqual({(path.name, name) for path, name in named if name not in SOUNDS}, set())

    def test_every_sound_that_is_made_is_played_by_something(self):
        # A line in the limits list plays nothing: a sound named only there is shipped for nothing.
        limits = ROOT / "assets/core/ini/std/sounds.xml"
        played = {name for path, name in named_sounds() if path != limits}
        self.assertEqual(set(SOUNDS) - played, set())


if __name__ == "__main__":
    unittest.main()
