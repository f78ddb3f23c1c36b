#!/usr/bin/env python3
"""Draws a labelled contact sheet of the pictures in some SVG sources."""

import argparse
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from pipeline import raster, source
from pipeline.cache import Cache
from pipeline.picture import Picture, document

GAP = 14
CAPTION = 16
NARROWEST_CELL = 90


def contact_sheet(cache, pictures, width, background):
    body, x, y, row = [], GAP, GAP, 0
    for picture, png in zip(pictures, raster.render_all(cache, pictures)):
        cell = max(picture.width, NARROWEST_CELL)
        if x + cell > width and x > GAP:
            x, y, row = GAP, y + row + CAPTION + GAP, 0
        body.append(raster.embed(png, x, y + CAPTION, picture.width, picture.height))
        body.append(f'<text x="{x}" y="{y + 11}" font-family="Play" font-size="12" fill="#fff">'
                    f"{Path(picture.name).stem}</text>")
        x, row = x + cell + GAP, max(row, picture.height)
    height = y + row + CAPTION + GAP
    ground = f'<rect width="{width}" height="{height}" fill="{background}"/>'
    return Picture("sheet.png", width, height, document(width, height, ground + "".join(body)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", nargs="+", type=Path)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--match", default="", help="only the names that this regular expression finds")
    parser.add_argument("--width", type=int, default=1600)
    parser.add_argument("--background", default="#56628a")
    parser.add_argument("--cache", type=Path, default=Path(__file__).resolve().parents[1] / "build/art-cache")
    arguments = parser.parse_args()

    cache = Cache(arguments.cache)
    pictures = [picture for path in arguments.sources for picture in source.Source(path).pictures()
                if re.search(arguments.match, picture.name)]
    sheet = contact_sheet(cache, pictures, arguments.width, arguments.background)
    arguments.out.write_bytes(raster.rasterise(sheet))


if __name__ == "__main__":
    main()
