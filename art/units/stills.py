"""The pictures that are posed from the rigs: icons, menu badges, portraits and sprite frames."""

from pipeline.palette import SIDES
from rigging import drawing, matrix, painter
from rigging.atlas import picture_of
from rigging.outline import Box
from rigging.pose import Pose

from .roster import FOLDER

ICON_SIZE = 200
BADGE_SIZE = 104
BADGE_WINDOW = 44  # The radius within the badge's rim.
BUST_SIZE = 384
FIGURE_HEIGHT = 600
PORTRAIT_LINES = 1.7
VIGNETTE = 0.025  # Of the bust's width.
LEFT_OUT_OF_ICONS = ("shadow", "zone", "fume_a", "fume_b")


def _square(x, y, size):
    return Box(x - size / 2, y - size / 2, x + size / 2, y + size / 2)


def _posed(rig, size):
    """The rig's clip "icon", or else its idle pose. Lines grow more slowly than the drawing does."""
    pose = Pose(rig, "icon" if "icon" in rig.clips else next(name for name in rig.clips if "idle" in name), 0)
    _, box = pose.draw(SIDES[0], without=LEFT_OUT_OF_ICONS)
    return pose.draw(SIDES[0], (max(box.width, box.height) / size) ** 0.45, LEFT_OUT_OF_ICONS)


def icon(rig):
    markup, box = _posed(rig, ICON_SIZE)
    size = max(box.width, box.height) * 1.02
    return picture_of(f"icons/units/{rig.name}.png", markup, _square(*box.centre, size), ICON_SIZE / size)


def badge(rig):
    """A round close-up for the build and recruit menus; the values badge_x, badge_y and badge_size frame it."""
    markup, _ = _posed(rig, BADGE_SIZE * 1.4)
    x, y, size = (rig.values[f"badge_{name}"] * rig.scale for name in ("x", "y", "size"))
    place = matrix.scale(2 * BADGE_WINDOW / size) @ matrix.translate(-x, -y)
    back, rim = (_painted(FOLDER / "builds/badge.svg", part).markup for part in ("back", "rim"))
    markup = (f'{back}<clipPath id="window"><circle r="{BADGE_WINDOW}"/></clipPath>'
              f'<g clip-path="url(#window)"><g transform="{place}">{markup}</g></g>{rim}')
    return picture_of(f"battle/ui/menu_select/{rig.name}.png", markup, _square(0, 0, BADGE_SIZE), 1)


def _painted(file, part, line_weight=1.0):
    return painter.paint(drawing.read_part(file, part, matrix.Matrix()), SIDES[0], line_weight)


def _vignetted(markup, box):
    """Shoulders and gear fade out where the crop would cut them off."""
    inner = box.grown(-box.width * VIGNETTE)
    return (f'<filter id="soft"><feGaussianBlur stdDeviation="{box.width * VIGNETTE / 2.5}"/></filter>'
            f'<mask id="crop"><rect x="{inner.left}" y="{box.top - box.height}" width="{inner.width}" '
            f'height="{inner.bottom - box.top + box.height}" fill="#fff" filter="url(#soft)"/></mask>'
            f'<g mask="url(#crop)">{markup}</g>')


def portraits(rig):
    """A hero's drawing holds the standing figure "portrait" and the square "bust" that crops it."""
    figure = _painted(*rig.find_part("portrait"), PORTRAIT_LINES)
    bust = drawing.read_part(*rig.find_part("bust"), matrix.Matrix())[0].outline.box()
    whole, cropped = figure.box.grown(2), _vignetted(figure.markup, bust)
    x, y = bust.centre
    in_circle = (f'<clipPath id="round"><circle cx="{x}" cy="{y}" r="{bust.width / 2}"/></clipPath>'
                 f'<g clip-path="url(#round)">{figure.markup}</g>')
    return [picture_of(f"portraits/{rig.name}_full.png", figure.markup, whole, FIGURE_HEIGHT / whole.height),
            picture_of(f"portraits/{rig.name}.png", cropped, bust, BUST_SIZE / bust.width),
            picture_of(f"hud/{rig.name}.png", in_circle, bust, ICON_SIZE / bust.width),
            picture_of(f"icons/units/{rig.name}.png", cropped, bust, ICON_SIZE / bust.width)]


def frames(rig):
    """All of one size, with the feet in the middle, so that the sprite needs no anchor."""
    half_width, half_height = rig.values["frame_width"] / 2, rig.values["frame_height"] / 2
    box = Box(-half_width, -half_height, half_width, half_height)
    for clip, count in rig.frames.items():
        for index in range(count):
            pose = Pose(rig, clip, rig.clips[clip].length * index / count)
            for side in SIDES:
                yield picture_of(f"frames/{rig.name}_{side}/{clip}_{index}.png", pose.draw(side)[0], box, 1)
