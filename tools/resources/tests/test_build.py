"""Builds small projects in a temporary folder."""

import itertools
import json
import math
import os
import plistlib
import re
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from PIL import Image

from build import build
from sheets import _area, gradient_rows, has_opaque_middle, make_sheet, middle_rows, outline, pack, star

PROJECT = Path(__file__).resolve().parents[3]
SQUARE = '<svg width="10" height="10"><params fill="#FF0000"/><rect width="6" height="10" fill="${fill}"/></svg>'


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(self.root / "cache")))
        (self.root / "node_modules").symlink_to(PROJECT / "node_modules")
        self.out = self.root / "res"

    def write(self, name, content):
        path = self.root / "assets" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content if isinstance(content, str) else json.dumps(content))
        return path

    def build(self):
        self.assertEqual(build(self.root, self.out), [])

    def layout(self, name):
        return json.loads((self.out / f"csb/{name}.csb").read_bytes())

    def pixel(self, sheet, frame, dx, dy):
        frames = plistlib.loads((self.out / f"pic/{sheet}.plist").read_bytes())["frames"]
        x, y, _, _ = map(int, re.findall(r"\d+", frames[frame]["frame"]))
        with Image.open(self.out / f"pic/{sheet}.png") as image:
            return image.getpixel((x + dx, y + dy))

    def test_one_table_makes_several_sheets_with_extruded_and_bled_frames(self):
        self.write("art/templates/square.svg", SQUARE)
        self.write("art/themes.json", {
            "family": "Theme${n}Res1", "each": [{"fill": "#00FF00"}, {"fill": "#0000FF"}], "bare": True, "scale": 1,
            "frames": {"tile_${n:02}": {"svg": "square", "each": 2, "insets": [1, 2, 3, 4]}}})
        self.build()
        self.assertEqual(self.pixel("Theme1Res1", "tile_02.png", 0, 0), (0, 255, 0, 255))
        self.assertEqual(self.pixel("Theme2Res1", "tile_01.png", -1, -1), (0, 0, 255, 255))
        self.assertEqual(self.pixel("Theme2Res1", "tile_01.png", 6, 5), (0, 0, 255, 0))
        self.assertIn(b"{1,2,3,4}", (self.out / "pic/Theme1Res1.plist").read_bytes())

    def test_one_rig_makes_several_skeletons_whose_later_moves_win(self):
        self.write("skeletons/doll/part.svg", SQUARE)
        self.write("skeletons/doll.json", {
            "bones": [{"type": "sprite", "name": "arm", "frame": "part"}],
            "moves": {"rest": {"arm": {"rotation": [[0, 1]], "scale": [[0, 2]]}},
                      "lift": {"arm": {"rotation": [[0, "${n}"]]}}},
            "skeletons": {"small": {"animations": {}},
                          "big": {"zoom": 2, "animations": {"${n}_up": {"each": 2, "moves": ["rest", "lift"]}}}}})
        self.build()
        big = json.loads((self.out / "other/boy/big.json").read_bytes())
        self.assertEqual(big["clips"]["2_up"]["tracks"], {"arm": {"rotation": [[0, 2]], "scale": [[0, 2]]}})
        scales = [plistlib.loads((self.out / f"other/boy/{name}.atlas").read_bytes())["metadata"]["scale"]
                  for name in ("small", "big")]
        self.assertEqual(scales, [1.5, 3])

    def test_placed_pictures_keep_their_own_gradients(self):
        self.write("art/A1/_box.svg", '<svg width="4" height="4"><linearGradient id="g"><stop stop-color="${c}"/>'
                                      '</linearGradient><rect width="4" height="4" fill="url(#g)"/></svg>')
        self.write("art/A1/pair.svg", '<svg width="8" height="4"><place svg="box" c="red"/>'
                                      '<place svg="box" c="blue" x="4"/></svg>')
        self.build()
        self.assertEqual([self.pixel("A1", "A1/pair.png", x, 2) for x in (2, 9)], [(255, 0, 0, 255), (0, 0, 255, 255)])

    def test_only_what_changed_is_made_again_and_stale_outputs_go(self):
        self.write("art/templates/square.svg", SQUARE)
        self.write("art/A1/frames.json", {"frames": {"a": {"svg": "square"}}})
        self.write("layouts/Kept.json", {})
        dropped = self.write("layouts/Dropped.json", {})
        self.build()
        made = (self.out / "csb/Kept.csb").stat().st_ino
        self.write("art/templates/square.svg", SQUARE.replace("#FF0000", "blue"))
        dropped.unlink()
        self.build()
        self.assertEqual(self.pixel("A1", "A1/a.png", 1, 1), (0, 0, 255, 255))
        self.assertEqual((self.out / "csb/Kept.csb").stat().st_ino, made)
        self.assertFalse((self.out / "csb/Dropped.csb").exists())

    def test_templates_take_parameters_styles_changes_and_children(self):
        self.write("layouts/_kit.json", {
            "styles": {"big": {"fontSize": 40, "z": 1}},
            "templates": {"card": {"params": {"w": 10, "h": "${w * 2}"}, "size": ["${w}", "${h}"],
                                   "children": [{"name": "title", "style": "big"}, {"name": "close"}]}}})
        self.write("layouts/shop/Cards.json", """{ // two layouts
            "layouts": {"Narrow": {"width": 5}, "Wide": {"width": 50}},
            "children": [{"use": "card", "with": {"w": "${width}"},
                          "set": {"title": {"name": "Text_1", "z": null}, "close": null},
                          "children": [{"each": 3, "if": "${n != 2}", "name": "//${n}"},]}]}""")
        self.build()
        self.assertEqual(self.layout("Narrow")["children"][0]["size"], [5, 10])
        self.assertEqual(self.layout("Wide"), {"children": [
            {"size": [50, 100], "children": [{"name": "Text_1", "fontSize": 40}, {"name": "//1"}, {"name": "//3"}]}]})

    def test_loops_of_different_periods_end_together(self):
        self.write("layouts/A.json", {
            "animations": {"spin": {"loop": True, "tracks": {"rotation": [[0, 0], [20, 360]]}}},
            "children": [{"children": [{"name": "rays", "animate": "spin"}]},
                         {"name": "gift", "animate": [
                             {"loop": True, "tracks": {"scale": [[0, 1], [15, 2], [30, 1]]}},
                             {"clip": "born", "delay": 5, "tracks": {"opacity": [[0, 0], [10, 255]]}}]}]})
        self.build()
        self.assertEqual(self.layout("A")["timeline"]["tracks"], {
            "node_0/rays": {"rotation": [[0, 0], [20, 360], [40, 720], [60, 1080]]},
            "gift": {"scale": [[0, 1], [15, 2], [30, 1], [45, 2], [60, 1]]}})
        self.assertEqual(self.layout("A")["clips"], {"born": {"tracks": {"gift": {"opacity": [[5, 0], [15, 255]]}}}})

    def test_a_broken_source_is_named_with_its_reason_until_it_is_mended(self):
        self.write("texts/first.json", {"LANG_OK": {"EN": "OK"}})
        self.write("layouts/Taken.json", {})
        for name, content, reason in [
            ("layouts/A.json", '{\n"children": [}', "A.json: line 2"),
            ("layouts/A.json", {"children": [{"frame": "none.png"}]}, 'A.json: unknown frame "none.png"'),
            ("layouts/A.json", {"children": [{"lang": "LANG_OKK"}]}, 'did you mean "LANG_OK"'),
            ("layouts/A.json", {"children": [{"type": "layout", "file": "B.csb"}]}, 'unknown layout "B.csb"'),
            ("layouts/A.json", {"children": [{"use": "card"}]}, '"card" is none of the templates'),
            ("layouts/A.json", {"children": [7]}, "A.json: node: malformed value"),
            ("layouts/A.json", {"name": "${open('x')}"}, "'open' is not defined"),
            ("layouts/shop/Taken.json", {}, "Taken.csb is also made by"),
            ("texts/second.json", {"LANG_OK": {"EN": "Fine"}}, "already in assets/texts/first.json"),
            ("art/A1/a.svg", "<svg><g></svg>", "A1/a.svg: mismatched tag"),
            ("art/A1/a.json", {"frames": {"a": {"noto": "no-such-owl"}}}, 'frame "a": no Noto icon'),
            ("art/A2/a.svg", SQUARE, 'unknown sheet "A1"'),
            ("protocol/A.proto", "message {", "A.proto:1"),
        ]:
            with self.subTest(reason):
                path = self.write(name, content)
                attempts = ["\n".join(build(self.root, self.out)) for _ in range(2)]
                path.unlink()
                for errors in attempts:
                    self.assertIn(reason, errors)
                self.build()


class PackTest(unittest.TestCase):
    def test_boxes_lie_inside_the_sheet_and_apart(self):
        sizes = {index: (5 + index * 37 % 90, 5 + index * 53 % 70) for index in range(80)}
        (width, height), places = pack(sizes)
        boxes = [(x, y, x + sizes[name][0], y + sizes[name][1]) for name, (x, y) in places.items()]
        self.assertEqual(len(boxes), len(sizes))
        self.assertTrue(all(box[2] <= width and box[3] <= height for box in boxes))
        for a, b in itertools.combinations(boxes, 2):
            self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1])


class OpaqueMiddleTest(unittest.TestCase):
    def test_the_middle_and_the_ring_that_filtering_reads_must_all_be_opaque(self):
        # A card of 20 by 20 at twice its points, whose insets of 3 points leave a middle from 6 to 14.
        for clear, opaque in (((0, 0), True), ((5, 10), False), ((4, 10), True), ((10, 14), False), ((10, 15), True)):
            with self.subTest(clear=clear):
                card = Image.new("RGBA", (20, 20), (200, 0, 0, 255))
                card.putpixel(clear, (200, 0, 0, 254))
                self.assertEqual(has_opaque_middle(card, (3, 3, 3, 3), 2), opaque)


class OutlineTest(unittest.TestCase):
    @staticmethod
    def inside(polygon, x, y):
        edges = zip(polygon, polygon[1:] + polygon[:1])
        turns = [(q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0]) for p, q in edges]
        return all(turn >= 0 for turn in turns) or all(turn <= 0 for turn in turns)

    def test_the_octagon_holds_every_visible_pixel_and_the_ring_that_filtering_reads(self):
        disc = Image.new("RGBA", (40, 40))
        for y, x in itertools.product(range(40), repeat=2):
            if (x - 19.5) ** 2 + (y - 19.5) ** 2 < 19 ** 2:
                disc.putpixel((x, y), (255, 255, 255, 1 + x % 7))
        corners = outline(disc)
        self.assertEqual(len(corners), 8)
        visible = [(x, y) for y, x in itertools.product(range(40), repeat=2) if disc.getpixel((x, y))[3]]
        for x, y in visible:
            for dx, dy in itertools.product((-1, 2), repeat=2):
                point = (min(max(x + dx, 0), 40), min(max(y + dy, 0), 40))
                self.assertTrue(self.inside(corners, *point), point)
        self.assertFalse(self.inside(corners, 0.5, 0.5))

    def test_a_picture_that_fills_its_frame_or_nearly_has_none(self):
        for clear in ((), ((0, 0),), tuple((x, y) for x in range(6) for y in range(6) if x + y < 6)):
            with self.subTest(clear=len(clear)):
                square = Image.new("RGBA", (40, 40), (0, 0, 255, 255))
                for pixel in clear:
                    square.putpixel(pixel, (0, 0, 0, 0))
                self.assertIsNone(outline(square))
        self.assertIsNone(outline(Image.new("RGBA", (40, 40))))

    def test_the_sheet_tells_the_outline_of_a_picture_but_not_of_a_nine_slice(self):
        badge = Image.new("RGBA", (40, 40))
        badge.paste((255, 0, 0, 255), (10, 10, 30, 30))
        description, _ = make_sheet({"badge": badge, "card": badge}, {"card": (4, 4, 4, 4)}, "sheet.png", 1)
        frames = plistlib.loads(description)["frames"]
        self.assertEqual(frames["badge"]["outline"], "{{31,9},{31,31},{9,31},{9,9}}")
        self.assertNotIn("outline", frames["card"])


class StarTest(unittest.TestCase):
    @staticmethod
    def rays(side):
        """Eight rays of 16 degrees from the middle, fading out."""
        picture = Image.new("RGBA", (side, side))
        middle = side / 2
        for y, x in itertools.product(range(side), repeat=2):
            angle = math.degrees(math.atan2(y + 0.5 - middle, x + 0.5 - middle)) % 45
            length = math.hypot(x + 0.5 - middle, y + 0.5 - middle)
            if min(angle, 45 - angle) < 8 and length < middle - 2:
                picture.putpixel((x, y), (255, 220, 120, max(1, 250 - round(length * 2.4))))
        return picture

    @staticmethod
    def inside(corners, hub, x, y):
        """Whether the point lies within one of the triangles from the hub to the star's edges, or on its edge."""
        for p, q in zip(corners, corners[1:] + corners[:1]):
            turns = [(b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]) for a, b in ((hub, p), (p, q), (q, hub))]
            if all(turn >= -1e-6 for turn in turns) or all(turn <= 1e-6 for turn in turns):
                return True
        return False

    def test_the_star_holds_every_visible_pixel_and_the_ring_that_filtering_reads_but_not_the_gaps(self):
        picture = self.rays(200)
        corners = star(picture, outline(picture))
        self.assertIsNotNone(corners)
        for y, x in itertools.product(range(200), repeat=2):
            if picture.getpixel((x, y))[3]:
                for dx, dy in itertools.product((-1, 2), repeat=2):
                    point = (min(max(x + dx, 0), 200), min(max(y + dy, 0), 200))
                    self.assertTrue(self.inside(corners, (100, 100), *point), point)
        self.assertFalse(self.inside(corners, (100, 100), 100 + 80 * math.cos(math.radians(22.5)),
                                     100 + 80 * math.sin(math.radians(22.5))))
        self.assertLess(_area(corners), 0.6 * _area(outline(picture)))

    def test_a_disc_or_a_small_picture_has_none(self):
        disc = Image.new("RGBA", (200, 200))
        disc.paste((255, 255, 255, 255), (0, 0, 200, 200), Image.new("L", (200, 200)))
        for y, x in itertools.product(range(200), repeat=2):
            if (x - 99.5) ** 2 + (y - 99.5) ** 2 < 98 ** 2:
                disc.putpixel((x, y), (255, 255, 255, 200))
        self.assertIsNone(star(disc, outline(disc)))
        small = self.rays(100)
        self.assertIsNone(star(small, outline(small)))

    def test_the_sheet_tells_the_hub_of_a_star(self):
        description, _ = make_sheet({"rays": self.rays(200)}, {}, "sheet.png", 1)
        frame = plistlib.loads(description)["frames"]["rays"]
        self.assertEqual(frame["hub"], "{100,100}")
        self.assertGreater(frame["star"].count("{"), 20)
        self.assertEqual(frame["outline"].count("{"), 9)


class GradientRowsTest(unittest.TestCase):
    @staticmethod
    def sky(fade):
        picture = Image.new("RGBA", (6, 50))
        for y in range(50):
            picture.paste((40 + y * 2, 60, 200 - y * 3, 255 - y * fade), (0, y, 6, y + 1))
        return picture

    def test_the_rows_kept_make_every_other_to_a_step(self):
        for fade in (0, 5):
            with self.subTest(fade=fade):
                rows = gradient_rows(self.sky(fade))
                self.assertEqual((rows[0][0], rows[-1][0]), (0, 49))
                premultiplied = [tuple((c * a + 127) // 255 for c in (r, g, b)) + (a,)
                                 for r, g, b, a in (self.sky(fade).getpixel((0, y)) for y in range(50))]
                for (top, upper), (bottom, lower) in zip(rows, rows[1:]):
                    for y in range(top, bottom + 1):
                        made = [u + (l - u) * (y - top) / (bottom - top) for u, l in zip(upper, lower)]
                        self.assertTrue(all(abs(m - p) <= 1 for m, p in zip(made, premultiplied[y])), y)
                self.assertLess(len(rows), 50 if fade else 3)

    def test_a_row_of_two_colours_makes_no_gradient_and_the_sheet_tells_only_those(self):
        patchy = self.sky(0)
        patchy.putpixel((3, 20), (0, 0, 0, 255))
        self.assertIsNone(gradient_rows(patchy))
        description, _ = make_sheet({"sky": self.sky(5), "patchy": patchy}, {}, "sheet.png", 1)
        frames = plistlib.loads(description)["frames"]
        self.assertTrue(frames["sky"]["rows"].startswith("{{0,40,60,200,255},"))
        self.assertNotIn("rows", frames["patchy"])


class MiddleRowsTest(unittest.TestCase):
    @staticmethod
    def card(middle):
        """60 x 60 at a scale of 1.5: a red border, 15 pixels of the insets of 10 points, around `middle` (x, y)."""
        return Image.frombytes("RGBA", (60, 60), b"".join(
            bytes((255, 0, 0, 255) if min(x, y, 59 - x, 59 - y) < 12 else middle(x, y)) for y in range(60)
            for x in range(60)))

    def test_a_middle_of_rows_of_one_colour_tells_them_across_the_ring_that_filtering_reads(self):
        rows = middle_rows(self.card(lambda x, y: (250, 240 - y, 200, 255)), (10, 10, 10, 10), 1.5)
        # The middle runs from 15 to 45; filtering reads a row beyond each edge.
        self.assertEqual((rows[0][0], rows[-1][0]), (14, 45))
        self.assertEqual(rows[0][1], (250, 226, 200, 255))
        self.assertLess(len(rows), 5)

    def test_a_middle_whose_rows_change_across_or_with_no_room_tells_none(self):
        self.assertIsNone(middle_rows(self.card(lambda x, y: (x * 4, 0, 0, 255)), (10, 10, 10, 10), 1.5))
        self.assertIsNone(middle_rows(self.card(lambda x, y: (0, 0, 255, 255)), (20, 20, 20, 20), 1.5))
        spotted = self.card(lambda x, y: (0, 0, 255, 255))
        # On the ring, a pixel that filtering still reads at the middle's edge.
        spotted.putpixel((30, 14), (0, 0, 0, 255))
        self.assertIsNone(middle_rows(spotted, (10, 10, 10, 10), 1.5))

    def test_the_sheet_tells_the_middle_rows_of_a_nine_slice_only(self):
        fade = self.card(lambda x, y: (0, 0, 255, 255 - y))
        description, _ = make_sheet({"card": fade, "picture": fade}, {"card": (10, 10, 10, 10)}, "sheet.png", 1.5)
        frames = plistlib.loads(description)["frames"]
        self.assertTrue(frames["card"]["middleRows"].startswith("{{14,0,0,241,241},"))
        self.assertNotIn("middleRows", frames["picture"])
        self.assertNotIn("rows", frames["card"])
