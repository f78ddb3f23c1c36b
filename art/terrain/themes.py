"""How each area looks. Roads are in the level's coordinates; they only decorate."""

from collections.abc import Callable
from dataclasses import dataclass
from typing import NamedTuple

from . import ground
from .blocks import Cliff, Grove, Prop, Water, Yard


class Tones(NamedTuple):
    light: str
    middle: str
    dark: str


@dataclass
class Theme:
    name: str
    ground: Tones
    grain: Callable
    road: Tones
    roads: list
    #: (part, tint, how many)
    litter: list
    #: The look of each kind of block.
    blocks: dict


def rocks(tint, tries=60):
    return Prop("scenery-rock", tint, 38, 36, (0.5, 1.3), tries)


DRILL_GROUND = Theme(
    "Drill Ground", Tones("#aed171", "#9cc463", "#86b156"), ground.mown_stripes, Tones("#efd9a8", "#e0c08c", "#c39f68"),
    ["400x720 850x680 1150x520 1500x530 1800x760 2350x800"],
    [("scenery-tuft", "green", 420), ("flowers", "paper", 60), ("flowers", "brass", 45), ("pebbles", "sand", 150)],
    {"grove": Grove(Tones("#5f9c48", "#528c42", "#427531"),
                    [Prop("scenery-tree", "green", 48, 96, (1.15, 1.7), 900, 0.62),
                     Prop("bush", "green", 34, 34, (0.9, 1.3), 900, 0.6), rocks("grey")]),
     "water": Water(Tones("#d6fbff", "#5cc6dc", "#3595b5"), "#eddcae", [Prop("lily", "green", 22, 10, tries=70)],
                    [("reeds", "olive", 1), ("reeds", "olive", 1.2), ("scenery-rock", "grey", 0.6)]),
     "yard": Yard(Tones("#d9bb86", "#cfae78", "#b08d5a"), "wood",
                  [Prop("scenery-tent", "olive", 58, 62, (1.1, 1.3), 120),
                   Prop("scenery-target", "red", 26, 58, (1, 1.1), 130),
                   Prop("scenery-sandbags", "sand", 42, 26, tries=200), Prop("crate", "wood", 24, 44, tries=300)])})

SALT_FLATS = Theme(
    "Salt Flats", Tones("#f8eed6", "#efdfba", "#dcc596"), ground.dried_crust, Tones("#ead2a2", "#dfc190", "#c6a36e"),
    ["420x880 900x900 1230x1170 1600x1350 1970x1170 2300x900 2780x880",
     "420x880 900x830 1250x580 1600x420 1950x580 2300x830 2780x880"],
    [("pebbles", "sand", 260), ("scenery-tuft", "sand", 170), ("crack", "sand", 70), ("agave", "teal", 40),
     ("skull", "paper", 6)],
    {"cliff": Cliff("sand", Tones("#f0d9a8", "#dfc08a", "#c9a56c"), 70,
                    [Prop("scenery-windpump", "red", 46, 150, (0.9, 1), 2),
                     Prop("scenery-bones", "paper", 50, 56, (0.9, 1.3), 4),
                     Prop("scenery-crystal", "silver", 42, 80, (0.6, 1.3), 70),
                     Prop("scenery-crystal", "cyan", 42, 80, (0.6, 1.2), 40),
                     rocks("sand", 110), Prop("agave", "teal", 20, 24, (1, 1.5), 60)]),
     "water": Water(Tones("#d9fbf6", "#59c6cc", "#3697ae"), "#fffdf6",
                    [Prop("scenery-crystal", "silver", 42, 80, (0.5, 0.9), 14)],
                    [("scenery-crystal", "silver", 0.45), ("scenery-rock", "paper", 0.6), ("agave", "teal", 1.2)]),
     "grove": Grove(Tones("#ffffff", "#eef6f4", "#c5dad9"),
                    [Prop("scenery-crystal", "cyan", 42, 80, (1.3, 1.8), 300, 0.55),
                     Prop("scenery-crystal", "silver", 42, 80, (0.6, 1.2), 2500, 0.6)])})

RED_CANYON = Theme(
    "Red Canyon", Tones("#f2b780", "#e9a56e", "#d98f5c"), ground.wind_ripples, Tones("#f4d3a0", "#eac08a", "#c98a58"),
    ["420x680 900x680 1300x840 1900x960 2300x1100 2780x1120",
     "420x680 800x900 680x1380 1300x1540 2100x1540 2450x1300 2780x1120",
     "420x680 750x420 1100x260 1900x260 2520x420 2400x880 2780x1120"],
    [("pebbles", "clay", 300), ("scenery-tuft", "clay", 200), ("crack", "clay", 60), ("agave", "teal", 60),
     ("skull", "paper", 10)],
    {"cliff": Cliff("clay", Tones("#f6b485", "#e58f5e", "#c96f47"), 105,
                    [Prop("scenery-mesa", "clay", 90, 148, (0.7, 1.25), 45),
                     Prop("scenery-cactus", "teal", 32, 88, (0.7, 1.1), 70),
                     Prop("scenery-bones", "paper", 50, 56, tries=6), rocks("clay", 130),
                     Prop("agave", "teal", 20, 24, (1, 1.4), 70)])})

FROZEN_PASS = Theme(
    "Frozen Pass", Tones("#f6fbff", "#e2eef9", "#c8dcf0"), ground.wind_ripples, Tones("#d8e4f2", "#c3d3e8", "#a0b7d8"),
    ["440x1090 950x1060 1300x1130 1900x1130 2250x1060 2760x1090",
     "440x1090 680x780 600x400 1100x330 1600x280 2100x330 2600x400 2520x780 2760x1090"],
    [("pebbles", "steel", 200), ("scenery-tuft", "steel", 150), ("footprints", "snow", 36), ("crack", "snow", 50)],
    {"cliff": Cliff("dusk", Tones("#ffffff", "#eef6fd", "#c3d8ee"), 90,
                    [Prop("scenery-peak", "dusk", 130, 180, (0.8, 1.5), 130, 0.62),
                     Prop("scenery-pine", "teal", 40, 110, (0.7, 1.1), 260, 0.8),
                     rocks("steel", 80)]),
     "grove": Grove(Tones("#cfe0f2", "#b9cfe8", "#a0b9db"),
                    [Prop("scenery-pine", "teal", 40, 104, (1, 1.6), 1400, 0.62), rocks("steel", 400)]),
     "water": Water(Tones("#e6fdff", "#6cc8ea", "#3b8fc4"), "#ffffff", [Prop("floe", "snow", 32, 16, (0.6, 1.2), 260)],
                    [("scenery-crystal", "cyan", 0.5), ("scenery-rock", "steel", 0.6)])})

NIGHT_REFINERY = Theme(
    "Night Refinery", Tones("#56628f", "#49547f", "#3b456c"), ground.concrete_slabs,
    Tones("#7d85a6", "#6d7596", "#353d60"),
    ["440x1100 800x960 1100x890 2100x910 2400x840 2760x700", "1600x330 1600x700 1600x1100 1600x1470",
     "440x1100 820x1380 950x1520 1600x1490 2250x1520 2600x1400 2560x1000 2760x700",
     "440x1100 640x800 600x400 950x280 1600x310 2250x280 2380x420 2760x700"],
    [("pebbles", "dusk", 160), ("crack", "dusk", 110), ("oil", "slate", 40), ("grate", "iron", 34)],
    {"yard": Yard(Tones("#444d70", "#3a4263", "#272d47"), "steel",
                  [Prop("scenery-tank", "orange", 54, 92, (1.4, 1.7), 110, 0.85),
                   Prop("scenery-tank", "teal", 54, 92, (1, 1.3), 110, 0.9),
                   Prop("scenery-stack", "red", 24, 190, (0.85, 1.1), 130),
                   Prop("pipes", "copper", 62, 50, (1, 1.2), 160),
                   Prop("crate", "olive", 24, 44, tries=150), Prop("scenery-barrel", "red", 16, 38, tries=150),
                   Prop("scenery-barrel", "toxic", 16, 38, tries=200)], lamp="floodlight"),
     "water": Water(Tones("#e9ff8a", "#8fd12c", "#4c8a22"), "#333a56",
                    [Prop("bubble", "toxic", 12, 12, (0.7, 1.4), 200)],
                    [("scenery-barrel", "toxic", 1), ("scenery-rock", "iron", 0.6)], glow=0.06)})

#: By the area's number.
THEMES = [DRILL_GROUND, SALT_FLATS, RED_CANYON, FROZEN_PASS, NIGHT_REFINERY]
