"""Reads a rig script. The statements are listed in docs/units-art.md."""

import contextlib
from pathlib import Path
from typing import NamedTuple

from pipeline.errors import ArtError

from .arithmetic import evaluate
from .clips import read_clip
from .rig import Bone, Rig, Slot


class _Line(NamedTuple):
    file: Path
    number: int
    words: list
    indented: bool

    @contextlib.contextmanager
    def blamed(self):
        try:
            yield
        except KeyError as error:
            raise ArtError(f"{self.file}:{self.number}: {error} is unknown") from error
        except (ValueError, TypeError, IndexError, OSError) as error:
            raise ArtError(f"{self.file}:{self.number}: {error}") from error


def read_rigs(file, values=None, ready_made=None):
    """The script's rig, named after the file, and one more for each `view` in it. `values` are names it may use."""
    file = Path(file).resolve()
    lines = list(_lines(file))
    views = [index for index, line in enumerate(lines) if line.words[0] == "view"]
    ends = [*views, len(lines)]
    common = lines[:ends[0]]
    scripts = [common] + [common + lines[start:end] for start, end in zip(views, ends[1:])]
    return [_Reader(file.stem, values or {}, ready_made or {}).read(script) for script in scripts]


def _lines(file):
    for number, text in enumerate(file.read_text().splitlines(), 1):
        line = _Line(file, number, text.partition("#")[0].split(), text.startswith(" "))
        if line.words[:1] == ["include"]:
            with line.blamed():
                yield from _lines((file.parent / line.words[1]).resolve())
        elif line.words:
            yield line


class _Reader:
    """Clips are worked out last, so a script may override the bones, values and motions of the build it includes."""

    def __init__(self, name, values, ready_made):
        self.rig = Rig(name, values=dict(values), ready_made=ready_made)
        self.line = None
        self.body = None
        self.motions = {}
        self.clips = {}
        self.slot_lines = {}

    def read(self, lines):
        for self.line in lines:
            with self.line.blamed():
                self._statement(self.line)
        left_out = self._drop_undrawn_slots()
        for name, (line, body) in self.clips.items():
            with line.blamed():
                self.rig.clips[name] = read_clip(self.rig, line.words[2], body, self.motions, left_out)
        return self.rig

    def _statement(self, line):
        if line.indented:
            if self.body is None:
                raise ValueError("keys belong under a clip or a motion")
            self.body.append(line)
            return
        self.body = None
        handler = getattr(self, f"_read_{line.words[0]}", None)
        if not handler:
            raise ValueError(f"'{line.words[0]}' is no statement")
        handler(*line.words[1:])

    def _drop_undrawn_slots(self):
        left_out = set()
        for name, line in self.slot_lines.items():
            missing = [part for part in self.rig.slots[name].parts
                       if part not in self.rig.ready_made and not self.rig.find_part(part)]
            if missing and "optional" not in line.words:
                raise ArtError(f"{line.file}:{line.number}: no drawing of {self.rig.name} has the part '{missing[0]}'")
            if missing:
                left_out.add(name)
                del self.rig.slots[name]
        return left_out

    def _number(self, text):
        return evaluate(text, self.rig.values)

    def _read_art(self, file):
        self.rig.drawings.append((self.line.file.parent / file).resolve(strict=True))

    def _read_view(self, name):
        self.rig.name += f"_{name}"
        self.rig.view = name

    def _read_scale(self, factor):
        self.rig.scale = self._number(factor)

    def _read_set(self, name, value):
        self.rig.values[name] = self._number(value)

    def _read_bone(self, name, parent, x, y):
        earlier = list(self.rig.bones)
        if parent not in earlier[:earlier.index(name) if name in earlier else None]:
            raise ValueError(f"the parent '{parent}' must be declared before '{name}'")
        self.rig.bones[name] = Bone(parent, self._number(x), self._number(y))

    def _read_slot(self, name, bone, *words):
        if bone not in self.rig.bones:
            raise KeyError(bone)
        size = next((self._number(word.removeprefix("size=")) for word in words if word.startswith("size=")), None)
        parts = [word for word in words if word not in ("hidden", "optional", "local") and not word.startswith("size=")]
        self.rig.slots[name] = Slot(bone, parts or [name], "hidden" in words, "local" in words or bool(size), size)
        self.slot_lines[name] = self.line

    def _read_piece(self, name, parent, x, y, *words):
        self._read_bone(name, parent, x, y)
        self._read_slot(name, name, *words)

    def _read_order(self, *names):
        """The named slots change places among themselves; the others stay where they are."""
        slots, queue = self.rig.slots, iter(names)
        wanted = {name: slots[name] for name in names}  # Refuses a name that is no slot.
        order = [next(queue) if name in wanted else name for name in slots]
        self.rig.slots = {name: slots[name] for name in order}

    def _read_motion(self, name, *defaults):
        self.body = []
        self.motions[name] = (dict(word.split("=") for word in defaults), self.body)

    def _read_clip(self, name, _length):
        self.body = []
        self.clips[name] = (self.line, self.body)

    def _read_frames(self, clip, count):
        self.rig.frames[clip] = int(count)
