"""The units: skeletons on one shared page, and the pictures posed from them."""

from rigging.atlas import Atlas
from rigging.skeleton import skeleton_json

from . import roster, stills


def make(output):
    atlas, records = Atlas(), roster.unit_records()
    for rig in roster.all_rigs().values():
        if rig.frames:
            output.add_pictures(stills.frames(rig))
        else:
            output.add_file(f"core/animations/units/{rig.name}.json", skeleton_json(rig, atlas))
        if rig.name in records:
            output.add_pictures(stills.portraits(rig) if rig.find_part("portrait") else [stills.icon(rig)])
            if "badge_size" in rig.values:
                output.add_pictures([stills.badge(rig)])
    atlas.write(output, "core/animations/units")
