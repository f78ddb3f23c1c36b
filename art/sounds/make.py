"""Sound effects and music, synthesised."""

import functools
import sys
from pathlib import Path

from pipeline import tools

from .catalogue import SOUNDS

FOLDER = Path(__file__).resolve().parent
COMMON_FILES = ("synth.py", "instruments.py", "score.py", "mastering.py")


def render(cache, name, recipe):
    """Synthesis is plain Python, so each sound gets a process, and with it a core, of its own."""
    command = [sys.executable, "-B", "-m", "sounds.catalogue", name]
    return cache.get(recipe, lambda: tools.run(command, subject=name, folder=FOLDER.parent))


def make(output):
    for name, (module, _) in SOUNDS.items():
        recipe = name + "".join((FOLDER / file).read_text() for file in (*COMMON_FILES, module.__file__))
        output.add_file(f"core/audio/{name}.mp3", functools.partial(render, output.cache, name, recipe))
