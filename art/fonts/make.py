"""Copies the fonts from the system's packages."""

from pathlib import Path

from pipeline.errors import ArtError

INSTALLED = Path("/usr/share/fonts/truetype")
FONTS = ("play/Play-Bold.ttf", "play/Play-Regular.ttf", "dejavu/DejaVuSans.ttf")


def make(output):
    for font in (INSTALLED / name for name in FONTS):
        if not font.exists():
            raise ArtError(f"{font} is not installed; see tools/packages.txt")
        output.add_file(f"core/fonts/{font.name}", font.read_bytes)
