"""The five battlefields, each painted from its level file, so that what blocks a path is exactly what looks like it."""

import random
from pathlib import Path

from pipeline.source import Source

from . import blocks, ground
from .level import read_level
from .themes import THEMES


def make(output):
    parts = Source(Path(__file__).with_name("parts.svg"))
    for area, theme in enumerate(THEMES):
        level = read_level(area)
        markup = ground.paint(level, theme, random.Random(area)) + blocks.paint(level, theme, random.Random(area))
        output.add_pictures([parts.compose(f"terrain/{area}.png", (0, 0, level.width, level.height), markup)])
