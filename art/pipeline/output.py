"""Collects what the stages want written, then makes all of it in parallel."""

from collections import defaultdict

from . import raster, tools
from .atlas import Page
from .cache import write_atomically
from .errors import ArtError

#: Folders whose pictures stay files of their own, because they are large or tiled. Any other folder is an atlas.
LOOSE_FOLDERS = {"areas", "backdrops", "terrain", "tiles"}


class Output:
    def __init__(self, cache):
        self.cache = cache
        self._files = {}
        self._atlases = defaultdict(dict)

    def add_file(self, path, content):
        """`path` counts from the asset root; `content` is text, bytes, or a function that gives bytes."""
        if path in self._files:
            raise ArtError(f"{path} is made twice")
        self._files[path] = content.encode() if isinstance(content, str) else content

    def add_pictures(self, pictures):
        """Makes pictures that layouts can name: each goes into the atlas of its name's first folder, or stays loose."""
        for picture in pictures:
            folder, slash, _ = picture.name.partition("/")
            if not slash or folder in LOOSE_FOLDERS:
                self.add_file(f"core/textures/{picture.name}", lambda p=picture: raster.render(self.cache, p))
            elif self._atlases[folder].setdefault(picture.name, picture) is not picture:
                raise ArtError(f"{picture.name} is drawn twice")

    def add_page(self, path, pictures):
        """Packs pictures into the PNG at `path`. The caller describes the returned page in a format of its own."""
        page = Page(path.rpartition("/")[2], pictures)
        self.add_file(path, lambda: page.png(self.cache))
        return page

    def write(self, root):
        for folder, pictures in self._atlases.items():
            page = self.add_page(f"core/atlases/{folder}.png", pictures.values())
            self.add_file(f"core/atlases/{folder}.plist", page.plist())
        tools.in_parallel(lambda name: self._write_file(root / name, self._files[name]), self._files)
        for path in list((root / "core").rglob("*")):
            if path.is_file() and path.relative_to(root).as_posix() not in self._files:
                path.unlink()

    @staticmethod
    def _write_file(path, content):
        data = content() if callable(content) else content
        if not path.exists() or path.read_bytes() != data:
            write_atomically(path, data)
