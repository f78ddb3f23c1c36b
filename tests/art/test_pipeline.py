"""The art pipeline, on sources of a few lines."""

import itertools
import random
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

from pipeline.atlas import PADDING, Page
from pipeline.cache import Cache
from pipeline.errors import ArtError
from pipeline.output import Output
from pipeline.picture import Picture
from pipeline.source import Source


def pictures(**symbols):
    """Double underscores in a name are slashes."""
    text = "".join(f'<symbol id="{name.replace("__", "/")}" viewBox="0 0 16 16">{body}</symbol>'
                   for name, body in symbols.items())
    return list(Source("test.svg", f"<svg>{text}</svg>").pictures())


class Pipeline(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def build(self, drawn, cache="cache"):
        output, root = Output(Cache(self.folder / cache)), self.folder / "out"
        output.add_pictures(drawn)
        output.write(root)
        return {path.relative_to(root).as_posix(): path.read_bytes() for path in root.rglob("*") if path.is_file()}

    def test_packed_pictures_keep_their_distance_and_stay_on_the_page(self):
        draw = random.Random(1).randint
        page = Page("page.png", [Picture(str(index), draw(1, 200), draw(1, 200), "") for index in range(150)])
        boxes = [(*page.places[each.name], each.width + PADDING, each.height + PADDING) for each in page.pictures]
        for x, y, width, height in boxes:
            self.assertTrue(x + width <= page.width and y + height <= page.height)
        for (ax, ay, aw, ah), (bx, by, bw, bh) in itertools.combinations(boxes, 2):
            self.assertTrue(ax + aw <= bx or bx + bw <= ax or ay + ah <= by or by + bh <= ay)

    def test_the_output_follows_the_sources_and_not_the_cache(self):
        red, blue = (f'<circle r="9" paint="{material}"/>' for material in ("red", "blue"))
        first = self.build(pictures(kit__a=red, kit__b=blue, loose=red))
        self.assertEqual(first, self.build(pictures(loose=red, kit__b=blue, kit__a=red), cache="empty"))

        changed = self.build(pictures(kit__a=blue, kit__b=blue))
        self.assertEqual(set(changed), {"core/atlases/kit.png", "core/atlases/kit.plist"})
        self.assertNotEqual(changed["core/atlases/kit.png"], first["core/atlases/kit.png"])

    def test_a_mistake_names_its_picture(self):
        for body in ('<use href="#nothing"/>', '<path fill="$mauve"/>', '<path fill="$red-hot"/>', '<path fill="url(#x)"/>'):
            with self.subTest(body), self.assertRaisesRegex(ArtError, "kit/a.png"):
                pictures(kit__a=body)
        with self.assertRaisesRegex(ArtError, "kit/a.png is drawn twice"):
            self.build(pictures(kit__a="") + pictures(kit__a=""))


if __name__ == "__main__":
    unittest.main()
