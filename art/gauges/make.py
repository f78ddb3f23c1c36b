"""What is read off a unit: health bars, progress dials and the markers of its reach."""

from pathlib import Path

from pipeline.source import pictures_in


def make(output):
    output.add_pictures(pictures_in(Path(__file__).parent))
