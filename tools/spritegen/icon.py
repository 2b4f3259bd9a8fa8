"""The application icon from the ball art: one ball at 16 px, three stacked balls from 32 px up."""
import argparse
import os
import sys

import png
from balls import SIZE, ball
from canvas import Canvas

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "packaging", "icons"))
SIZES = (16, 32, 48, 64, 128, 256)


def small():
    """16 x 16: the red ball alone; at this size a second ball would be a smudge."""
    c = Canvas(16, 16)
    c.blit(ball(0), 1, 1)
    return c


def large():
    """32 x 32: red and blue side by side with yellow on top, as balls rest on each other."""
    c = Canvas(32, 32)
    c.blit(ball(0), 2, 17)
    c.blit(ball(1), 16, 17)
    c.blit(ball(2), (32 - SIZE) // 2, 4)
    return c


def icon(size):
    """The icon at one of SIZES: the 16 or 32 pixel drawing scaled up by whole pixels."""
    base = small() if size % 32 else large()
    return base.scaled(size // base.w)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=DEFAULT_OUT, help="output folder (default: packaging/icons)")
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    for size in SIZES:
        c = icon(size)
        with open(os.path.join(args.out, "ballsort-%d.png" % size), "wb") as f:
            f.write(png.encode(c.w, c.h, c.rgba_bytes()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
