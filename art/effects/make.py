"""What flashes by in a battle: shots, blasts, warnings."""

from pathlib import Path

from pipeline.source import pictures_in


def make(output):
    output.add_pictures(pictures_in(Path(__file__).parent))
