"""Every sound by name. In art/, `python3 -m sounds.catalogue sound/button` prints that one's MP3."""

import functools
import sys

from pipeline.errors import ArtError

from . import effects, jingles, mastering, music

#: Name -> (the module that holds its recipe, the function that makes its file).
SOUNDS = {f"music/{name}": (music, functools.partial(mastering.loop, piece)) for name, piece in music.PIECES.items()}
SOUNDS |= {f"sound/{name}": (module, functools.partial(mastering.effect, *entry))
           for module in (effects, jingles) for name, entry in module.BOOK.recipes.items()}

if __name__ == "__main__":
    _, make_file = SOUNDS[sys.argv[1]]
    try:
        sys.stdout.buffer.write(make_file())
    except ArtError as error:
        sys.exit(str(error))
