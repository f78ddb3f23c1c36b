"""Every rig of this folder, timed by the unit record of its name."""

import functools
import xml.etree.ElementTree as ET
from pathlib import Path

from rigging.script import read_rigs

FOLDER = Path(__file__).resolve().parent
GAME_DATA = FOLDER.parents[1] / "assets/quarvel/data/data.xml"


def unit_records():
    return {record.get("name"): record for record in ET.parse(GAME_DATA).iterfind(".//units/*/value")}


def timings(record):
    """The values that a unit's script may use; times in seconds."""
    values = {"shot": record.get("attack_shoot_prepare", 0), "rate": record.get("attack_rate", 1),
              "shots": record.get("shoot_count", 1), "reach": record.get("attack_radius", 0)}
    for index, skill in enumerate(record.iterfind("active_skills/item")):
        parameters = {pair.get("key"): pair.get("value") for pair in skill.iterfind("base_parameters/pair")}
        values[f"skill{index}_shot"] = skill.get("attack_shoot_prepare", 0)
        values[f"skill{index}_rate"] = parameters.get("attack_rate", values["rate"])
        values[f"skill{index}_reach"] = parameters.get("damage_mass_radius", parameters.get("attack_radius", 0))
    return {name: float(value) for name, value in values.items()}


@functools.cache
def all_rigs():
    """By name. The scripts in builds/ are only there to be included."""
    records, rigs = unit_records(), {}
    for file in sorted(FOLDER.glob("*/*.rig")):
        if file.parent.name != "builds":
            values = timings(records[file.stem]) if file.stem in records else {}
            rigs |= {rig.name: rig for rig in read_rigs(file, values)}
    return rigs
