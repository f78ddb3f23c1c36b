"""The page and the text atlas that any number of skeletons share."""

import math

from pipeline.picture import Picture, document

from .outline import Box


def picture_of(name, markup, box, zoom):
    """What lies in `box` of an SVG fragment, at `zoom` pixels a point."""
    width, height = round(box.width * zoom), round(box.height * zoom)
    return Picture(name, width, height, document(width, height, markup, (box.left, box.top, box.width, box.height)))


class Atlas:
    """`density` is pixels a point: above 1, parts stay crisp when they turn or the window is large."""

    def __init__(self, density=1.5):
        self._density = density
        self._pictures = {}

    def add(self, artwork):
        """Returns the box that the artwork's region shows: its own, widened to whole pixels and a clear rim."""
        left, top, right, bottom = (edge * self._density for edge in artwork.box)
        pixels = math.floor(left) - 1, math.floor(top) - 1, math.ceil(right) + 1, math.ceil(bottom) + 1
        box = Box(*(edge / self._density for edge in pixels))
        self._pictures[artwork.name] = picture_of(artwork.name, artwork.markup, box, self._density)
        return box

    def write(self, output, stem):
        """Makes STEM.png and STEM.atlas."""
        page = output.add_page(f"{stem}.png", self._pictures.values())
        text = (f"\n{page.name}\nsize: {page.width},{page.height}\n"
                "format: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n")
        for picture in page.pictures:
            (x, y), size = page.places[picture.name], f"{picture.width}, {picture.height}"
            text += (f"{picture.name}\n  rotate: false\n  xy: {x}, {y}\n  size: {size}\n  orig: {size}\n"
                     "  offset: 0, 0\n  index: -1\n")
        output.add_file(f"{stem}.atlas", text)
