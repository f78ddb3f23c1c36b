"""What the painter needs of a level file. Points are complex numbers, with y running down as in SVG."""

import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

LEVELS = Path(__file__).resolve().parents[2] / "assets/core/ini/areas"


@dataclass
class Level:
    width: float
    height: float
    #: (kind, corners); the kind is the element's name, which the game ignores.
    blocks: list
    #: (centre, turret slots)
    camps: list
    #: Where a capture point stands in any variant.
    points: list

    def from_game(self, point):
        return complex(point.real, self.height - point.imag)


def parse_point(text):
    return complex(*map(float, text.split("x")))


def read_level(area):
    root = ET.parse(LEVELS / f"{area}.xml").getroot()
    size = parse_point(root.find("map").get("size"))
    level = Level(size.real, size.imag, [], [], [])
    for block in root.find("map/blocks"):
        level.blocks.append((block.tag, [level.from_game(parse_point(corner)) for corner in block.text.split(",")]))
    for camp in root.find("camps"):
        centre = parse_point(camp.get("pos"))
        slots = [level.from_game(centre + parse_point(slot.get("pos"))) for slot in camp.iterfind("turret_slots/*")]
        level.camps.append((level.from_game(centre), slots))
    places = sorted({unit.get("pos") for unit in root.iter("unit") if unit.get("name").startswith("capture_")})
    level.points = [level.from_game(parse_point(place)) for place in places]
    return level
