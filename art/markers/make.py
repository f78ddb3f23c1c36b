"""The fog, and the marks that the player's touches leave on the battlefield."""

from pathlib import Path

from pipeline.source import pictures_in


def make(output):
    output.add_pictures(pictures_in(Path(__file__).parent))
