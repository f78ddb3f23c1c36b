"""The chests' opening skeletons: one rig, dressed as each chest, all on one page."""

import hashlib
from pathlib import Path

from pipeline.source import Source, pictures_in
from rigging.atlas import Atlas
from rigging.outline import Box
from rigging.painter import Artwork
from rigging.script import read_rigs
from rigging.skeleton import skeleton_json
from units import roster, stills

FOLDER = Path(__file__).resolve().parent
#: The colour of the cards that come out of each chest.
CHESTS = {"free": "green", "wooden": "green", "iron": "dusk", "silver": "blue", "golden": "purple"}
PRIZE_WIDTH = 216


def artwork(picture, left, top, zoom=1):
    markup = f'<g transform="translate({left:g} {top:g}) scale({zoom:g})">{picture.svg}</g>'
    box = Box(left, top, left + picture.width * zoom, top + picture.height * zoom)
    return Artwork(hashlib.sha1(markup.encode()).hexdigest()[:10], markup, box)


def in_place(picture):
    return artwork(picture, -picture.origin[0], -picture.origin[1])


def prizes():
    """What a card can show, by the name of its record."""
    pictures = [picture for picture in pictures_in(FOLDER.parent / "kit")
                if picture.name.startswith(("icons/resources/", "icons/abilities/")) and "disabled" not in picture.name]
    for rig in roster.all_rigs().values():
        if rig.find_part("portrait") and not rig.view:
            pictures += [picture for picture in stills.portraits(rig) if picture.name == f"portraits/{rig.name}.png"]
    return {Path(picture.name).stem: artwork(picture, -PRIZE_WIDTH / 2, -PRIZE_WIDTH / 2, PRIZE_WIDTH / picture.width)
            for picture in pictures}


def make(output):
    atlas, icons, text = Atlas(density=1), prizes(), (FOLDER / "opening.svg").read_text()
    for chest, colour in CHESTS.items():
        source = Source(FOLDER / "opening.svg", text.replace("{chest}", chest))
        parts = {name: in_place(source.picture(name, colour)) for name in source.symbols()}
        rig = read_rigs(FOLDER / "opening.rig", ready_made=parts | icons)[0]
        rig.slots["icons"] = rig.slots["icons"]._replace(parts=sorted(icons, key=lambda name: name != "gold"))
        output.add_file(f"core/animations/chests/{chest}.json", skeleton_json(rig, atlas))
    atlas.write(output, "core/animations/chests")
