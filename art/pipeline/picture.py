from dataclasses import dataclass


@dataclass(frozen=True)
class Picture:
    """A self-contained SVG document and the name that the game knows it by. One point is one pixel."""

    name: str
    width: int
    height: int
    svg: str
    #: Where the drawing's (0, 0) lies, from the picture's top left corner.
    origin: tuple = (0, 0)


def document(width, height, body, view_box=None):
    box = " ".join(f"{number:g}" for number in view_box or (0, 0, width, height))
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{box}">{body}</svg>'
