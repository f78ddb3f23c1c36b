"""SVG to PNG."""

import base64

from . import tools


def rasterise(picture):
    return tools.run(["rsvg-convert", "--unlimited"], picture.svg.encode(), picture.name)


def render(cache, picture):
    return cache.get(picture.svg, lambda: rasterise(picture))


def render_all(cache, pictures):
    return tools.in_parallel(lambda picture: render(cache, picture), pictures)


def embed(png, x, y, width, height):
    """An SVG element that copies a PNG pixel for pixel."""
    return (f'<image x="{x}" y="{y}" width="{width}" height="{height}" '
            f'href="data:image/png;base64,{base64.b64encode(png).decode()}"/>')
