"""Packs pictures onto one texture."""

import plistlib

from . import raster
from .errors import ArtError
from .picture import Picture, document

#: Clear pixels between pictures, so that filtering never mixes neighbours.
PADDING = 2
WIDTHS = (256, 512, 1024, 2048, 4096)


def _skyline(pictures, width):
    """Puts each picture, tallest first, as high up as it fits. Returns the places by name and the height used."""
    ledges = [(PADDING, PADDING)]  # (x, first free y), left to right; each reaches to the next
    places = {}
    for picture in sorted(pictures, key=lambda picture: (-picture.height, -picture.width, picture.name)):
        span = picture.width + PADDING
        spots = [(max(y for x, y in ledges if left <= x < left + span), left)
                 for left, _ in ledges if left + span <= width]
        if not spots:
            return None, None
        top, left = min(spots)
        places[picture.name] = (left, top)
        beyond = [y for x, y in ledges if x <= left + span][-1]
        ledges = ([ledge for ledge in ledges if ledge[0] < left]
                  + [(left, top + picture.height + PADDING), (left + span, beyond)]
                  + [ledge for ledge in ledges if ledge[0] > left + span])
        ledges = [ledge for index, ledge in enumerate(ledges) if index == 0 or ledge[1] != ledges[index - 1][1]]
    return places, max(y for _, y in ledges)


class Page:
    """`places[name]` is a picture's top left corner on a texture of `width` by `height`."""

    def __init__(self, name, pictures):
        self.name = name
        self.pictures = sorted(pictures, key=lambda picture: picture.name)
        area = sum(picture.width * picture.height for picture in self.pictures)
        for self.width in (width for width in WIDTHS if width * width >= area):
            self.places, self.height = _skyline(self.pictures, self.width)
            if self.places and self.height <= self.width:
                return
        raise ArtError(f"{name}: the pictures do not fit on one page of {WIDTHS[-1]} points")

    def png(self, cache):
        recipe = repr((self.width, self.height, [(self.places[picture.name], picture.svg) for picture in self.pictures]))
        return cache.get(recipe, lambda: self._compose(cache))

    def plist(self):
        frames = {}
        for picture in self.pictures:
            size = "{%d,%d}" % (picture.width, picture.height)
            frames[picture.name] = {"frame": "{{%d,%d},%s}" % (*self.places[picture.name], size), "offset": "{0,0}",
                                    "rotated": False, "sourceColorRect": "{{0,0},%s}" % size, "sourceSize": size}
        return plistlib.dumps({"frames": frames, "metadata": {"textureFileName": self.name}})

    def _compose(self, cache):
        body = "".join(raster.embed(png, *self.places[picture.name], picture.width, picture.height)
                       for picture, png in zip(self.pictures, raster.render_all(cache, self.pictures)))
        return raster.rasterise(Picture(self.name, self.width, self.height, document(self.width, self.height, body)))
