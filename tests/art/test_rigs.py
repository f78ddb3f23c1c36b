"""The rig compiler, and the promises that the battle relies on from the roster."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

from pipeline.errors import ArtError
from rigging.atlas import Atlas
from rigging.script import read_rigs
from rigging.skeleton import skeleton_json
from units import roster

DRAWING = """<svg xmlns="http://www.w3.org/2000/svg">
  <rect id="arm" paint="side" x="-30" y="-44" width="40" height="8"/>
  <rect id="hat" paint="steel" x="-5" y="-60" width="10" height="10"/>
</svg>"""
FIGURE = "art parts.svg\npiece arm root 10 -40\nslot hat root\n"


def compiled(script, **values):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "parts.svg").write_text(DRAWING)
        Path(folder, "figure.rig").write_text(FIGURE + script)
        return json.loads(skeleton_json(read_rigs(Path(folder, "figure.rig"), values)[0], Atlas()))


class Compiler(unittest.TestCase):
    def test_the_drawing_is_scaled_and_turned_to_the_engines_axes(self):
        skeleton = compiled("scale 2\nclip wave 1\n  arm rotate 30\n  arm move 1 -3\n")
        self.assertEqual(skeleton["bones"][1], {"name": "arm", "parent": "root", "x": 20, "y": 80})
        arm = skeleton["skins"]["red"]["arm"]["arm"]
        self.assertEqual((arm["x"], arm["y"]), (-40, 0))
        keys = skeleton["animations"]["wave"]["bones"]
        self.assertEqual(keys["arm"]["rotate"][0]["angle"], -30)
        self.assertEqual((keys["arm"]["translate"][0]["x"], keys["arm"]["translate"][0]["y"]), (2, 6))
        self.assertEqual(keys["root"]["rotate"][-1]["time"], 1)

    def test_only_parts_in_the_side_colour_are_repeated_for_each_side(self):
        skins = compiled("")["skins"]
        self.assertEqual(list(skins["default"]), ["hat"])
        self.assertEqual(len({skins[side]["arm"]["arm"]["path"] for side in ("blue", "red", "green")}), 3)

    def test_a_whole_turn_survives_a_runtime_that_turns_the_shorter_way(self):
        keys = compiled("clip spin 1\n  arm rotate 0: 0, end: 360\n")["animations"]["spin"]["bones"]["arm"]["rotate"]
        self.assertEqual([key["angle"] for key in keys], [0, -120, -240, -360])

    def test_tuning_that_shortens_a_clip_squeezes_its_last_keys(self):
        script = "clip attack rate\n  arm rotate 0: 0, shot: 9, shot+.3: 4, end: 0\n"
        keys = compiled(script, shot=0.2, rate=0.3)["animations"]["attack"]["bones"]["arm"]["rotate"]
        self.assertEqual([(key["time"], key["angle"]) for key in keys], [(0, 0), (0.2, -9), (0.3, 0)])

    def test_a_mistake_is_told_with_its_line(self):
        for script, message in [("slot boot root", "4: .* part 'boot'"), ("bone hand elbow 0 0", "4: .*'elbow'"),
                                ("clip a 1\n  leg rotate 5", "5: .*'leg'"), ("clip a 1\n  play walk", "5: 'walk'"),
                                ("clip a 1\n  hat show arm", "5: .*only holds"), ("set a b+1", "4: .*'b'"),
                                ("clip a 1\n  arm rotate .5: 1, .2: 0", "5: .*before")]:
            with self.subTest(script), self.assertRaisesRegex(ArtError, f"figure.rig:{message}"):
                compiled(script)


class Roster(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rigs = roster.all_rigs()

    def test_every_unit_record_has_a_rig(self):
        self.assertEqual(set(roster.unit_records()) - set(self.rigs), set())

    def test_a_muzzle_flashes_at_the_shot_and_the_attack_fits_its_period(self):
        started_by_the_shot = ("turret_tesla", "ability_helicopter")
        for name, rig in self.rigs.items():
            if "bullet_bone" not in rig.bones or name in started_by_the_shot:
                continue
            for clip_name, clip in rig.clips.items():
                if clip_name.startswith("attack"):
                    with self.subTest(f"{name} {clip_name}"):
                        flash = clip.tracks["flash" if "flash" in rig.slots else "bullet_bone", "show"]
                        self.assertEqual(flash[0].time, rig.values["shot"])
                        self.assertLessEqual(clip.length, rig.values["rate"])

    def test_a_death_is_over_before_the_unit_is_removed(self):
        self.assertEqual([name for name, rig in self.rigs.items()
                          if "death" in rig.clips and rig.clips["death"].length > 2], [])


if __name__ == "__main__":
    unittest.main()
