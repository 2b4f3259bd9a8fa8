"""The application icon: every size the desktop asks for, the shipped files as drawn, whole pixels."""
import os
import shutil
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "spritegen"))

import icon  # noqa: E402
import png  # noqa: E402

SHIPPED = os.path.join(ROOT, "packaging", "icons")


class IconOutput(unittest.TestCase):
    def test_the_shipped_icons_are_what_the_generator_draws_at_their_size(self):
        folder = tempfile.mkdtemp(prefix="icon-")
        try:
            self.assertEqual(icon.main(["--out", folder]), 0)
            for size in icon.SIZES:
                name = "ballsort-%d.png" % size
                with open(os.path.join(folder, name), "rb") as fresh, open(os.path.join(SHIPPED, name), "rb") as f:
                    shipped = f.read()
                    self.assertEqual(fresh.read(), shipped, name + " is not what icon.py draws")
                w, h, _ = png.decode(shipped)
                self.assertEqual((w, h), (size, size), name)
        finally:
            shutil.rmtree(folder)

    def test_the_icon_is_opaque_in_the_middle_and_clear_in_the_corners(self):
        for size in icon.SIZES:
            c = icon.icon(size)
            self.assertEqual(c.get(0, 0)[3], 0, size)
            self.assertEqual(c.get(size // 2, size * 3 // 4)[3], 255, size)


if __name__ == "__main__":
    unittest.main()
