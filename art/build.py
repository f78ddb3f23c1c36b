#!/usr/bin/env python3
"""Makes the game's pictures, atlases, skeletons, sounds and fonts from the sources in this folder."""

import argparse
import hashlib
import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True
ART = Path(__file__).resolve().parent
STAMP = ".sources"
#: The units' clips take their timings from it.
GAME_DATA = ART.parent / "assets/quarvel/data/data.xml"
#: The terrains are painted from them.
LEVELS = ART.parent / "assets/core/ini/areas"


def stages():
    """Every folder with a make.py is a stage; its `make(output)` says what to write."""
    return [importlib.import_module(f"{path.parent.name}.make") for path in sorted(ART.glob("*/make.py"))]


def digest_of_sources():
    digest = hashlib.sha256(GAME_DATA.read_bytes())
    for level in sorted(LEVELS.glob("*.xml")):
        digest.update(level.read_bytes())
    for path in sorted(ART.rglob("*")):
        if path.is_file() and path.suffix != ".pyc":
            digest.update(path.relative_to(ART).as_posix().encode() + b"\0" + path.read_bytes())
    return digest.hexdigest()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the asset root to fill; nothing else may live there")
    parser.add_argument("--cache", type=Path, required=True, help="results by content; may be shared between checkouts")
    arguments = parser.parse_args()

    stamp, digest = arguments.out / STAMP, digest_of_sources()
    if stamp.exists() and stamp.read_text() == digest:
        return
    stamp.unlink(missing_ok=True)

    # Imported late: a build with nothing to do should cost next to nothing.
    from pipeline.cache import Cache
    from pipeline.errors import ArtError
    from pipeline.output import Output

    try:
        output = Output(Cache(arguments.cache))
        for stage in stages():
            stage.make(output)
        output.write(arguments.out)
    except ArtError as error:
        sys.exit(f"art: error: {error}")
    stamp.write_text(digest)


if __name__ == "__main__":
    main()
