"""Checks of the sprite generator: reproducible output, sound sheet files, and readable balls in the tube."""
import json
import os
import shutil
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "spritegen"))

import balls  # noqa: E402
import png  # noqa: E402
import spritegen  # noqa: E402
import tube  # noqa: E402
from palette import BALLS, lightness  # noqa: E402

COMMITTED = os.path.join(ROOT, "resources", "sprites")


def generate():
    folder = tempfile.mkdtemp(prefix="spritegen-")
    assert spritegen.main(["--out", folder]) == 0
    return folder


def read_sheets(folder):
    """{sheet: (width, height, {sprite name: entry})} of every sheet written to folder."""
    out = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            sheet = name[:-5]
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                doc = json.load(f)
            with open(os.path.join(folder, sheet + ".png"), "rb") as f:
                w, h, _ = png.decode(f.read())
            out[sheet] = (w, h, doc)
    return out


class GeneratorOutput(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.first, cls.second = generate(), generate()
        # The shipped sheets are checked, not only fresh output: an artist may replace them by hand.
        cls.sheets = read_sheets(COMMITTED)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.first)
        shutil.rmtree(cls.second)

    def test_two_runs_write_the_same_bytes(self):
        names = sorted(os.listdir(self.first))
        self.assertEqual(names, sorted(os.listdir(self.second)))
        for name in names:
            with open(os.path.join(self.first, name), "rb") as a, open(os.path.join(self.second, name), "rb") as b:
                self.assertEqual(a.read(), b.read(), name + " differs between two runs")

    def test_the_shipped_folder_holds_every_sheet_the_generator_writes(self):
        shipped = set(os.listdir(COMMITTED))
        self.assertEqual([n for n in sorted(os.listdir(self.first)) if n not in shipped], [])

    def test_every_rectangle_lies_inside_its_sheet_and_none_overlap(self):
        for sheet, (w, h, doc) in self.sheets.items():
            self.assertEqual(doc["pixelsPerUnit"], 16, sheet)
            rects = doc["sprites"]
            self.assertEqual(len({r["name"] for r in rects}), len(rects), sheet + " has a name twice")
            for r in rects:
                self.assertTrue(r["w"] > 0 and r["h"] > 0, r["name"])
                self.assertTrue(0 <= r["x"] and r["x"] + r["w"] <= w, r["name"])
                self.assertTrue(0 <= r["y"] and r["y"] + r["h"] <= h, r["name"])
                self.assertTrue(all(0.0 <= p <= 1.0 for p in r["pivot"]), r["name"])
            for i, a in enumerate(rects):
                for b in rects[i + 1:]:
                    apart = (a["x"] + a["w"] <= b["x"] or b["x"] + b["w"] <= a["x"]
                             or a["y"] + a["h"] <= b["y"] or b["y"] + b["h"] <= a["y"])
                    self.assertTrue(apart, "%s overlaps %s in %s" % (a["name"], b["name"], sheet))

    def test_the_sprites_the_screens_rely_on_are_present(self):
        names = {sheet: {r["name"] for r in doc["sprites"]} for sheet, (_, _, doc) in self.sheets.items()}
        expected = {
            "font_icos": ["coin", "video"],
            "balls": ["ball_%d" % i for i in range(12)] + ["skin_%d" % i for i in range(12)],
            "pets": ["pet_%d_%s" % (i, f) for i in range(10) for f in ("idle", "blink", "half", "talk", "happy")],
            "hand": ["hand_%d" % i for i in range(4)] + ["ripple", "call_button"],
            "tube": ["tube_back", "tube_front", "tube_ok", "tube_x"],
            "ui": ["star_full", "star_empty", "coin", "padlock", "icon_menu", "icon_undo", "icon_restart",
                   "icon_back", "icon_close", "icon_settings", "icon_shop", "icon_levels", "icon_share",
                   "icon_rate", "icon_video", "icon_sound"],
            "panels": ["bubble", "panel", "level_cell", "banner_house"],
        }
        for sheet, wanted in expected.items():
            self.assertIn(sheet, names)
            self.assertEqual([n for n in wanted if n not in names[sheet]], [], sheet)


class BallsReadForEveryone(unittest.TestCase):
    def test_ball_colours_sit_on_distinct_lightness_steps(self):
        steps = sorted(lightness(c) for _, c, _ in BALLS)
        gaps = [b - a for a, b in zip(steps, steps[1:])]
        self.assertGreaterEqual(min(gaps), 5.0, "two ball colours are too close in lightness")

    def test_every_colour_has_its_own_symbol_that_stands_out_from_the_ball(self):
        symbols = [tuple(balls.SYMBOLS[s]) for _, _, s in BALLS]
        self.assertEqual(len(set(symbols)), len(symbols))
        x0, y0 = balls.SYMBOL_AT
        for i, (name, base, symbol) in enumerate(BALLS):
            marks = [(x0 + x, y0 + y) for y, row in enumerate(balls.SYMBOLS[symbol])
                     for x, ch in enumerate(row) if ch == "X"]
            for picture in (balls.ball(i), balls.skin(i)):
                for x, y in marks:
                    self.assertGreaterEqual(abs(lightness(picture.get(x, y)) - lightness(base)), 30, name)

    def test_skins_keep_their_colours_lightness(self):
        for i, (name, base, _) in enumerate(BALLS):
            opaque = [p for p in balls.skin(i).px if p[3] == 255]
            mean = sum(lightness(p) for p in opaque) / len(opaque)
            plain = [p for p in balls.ball(i).px if p[3] == 255]
            plain_mean = sum(lightness(p) for p in plain) / len(plain)
            self.assertLess(abs(mean - plain_mean), 6.0, name)


class TubeHoldsFourBalls(unittest.TestCase):
    def test_four_stacked_balls_fit_inside_the_glass_with_room_to_spare(self):
        size = balls.SIZE
        ys = [y for _, y in tube.SLOT_CENTRES_PX]
        self.assertTrue(all(a - b >= size for a, b in zip(ys, ys[1:])), "slots overlap")
        self.assertGreater(tube.INNER_RIGHT - tube.INNER_LEFT + 1, size, "no room beside the ball")
        self.assertGreater(ys[-1] - size / 2, tube.LIP_ROWS, "the top ball reaches the lip")
        self.assertLess(ys[0] + size / 2, tube.H - 1, "the bottom ball pokes through the glass")
        self.assertLess(tube.BALL_OUT_CENTRE_PX[1] + size / 2, 0, "a lifted ball still touches the tube")


if __name__ == "__main__":
    unittest.main()
