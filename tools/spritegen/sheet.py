"""Packs named sprites into one sheet picture and writes its PNG and JSON description."""
import json
import os

import png
from canvas import Canvas

PIXELS_PER_UNIT = 16
PADDING = 1  # transparent gap, so scaled drawing never picks up a neighbour's pixels


class Sprite:
    def __init__(self, name, canvas, pivot, use):
        self.name, self.canvas, self.pivot, self.use = name, canvas, pivot, use
        self.x = self.y = 0


class Sheet:
    """Sprites are placed in shelves, tallest first, in a sheet of fixed width."""

    def __init__(self, name, use, width=256):
        self.name, self.use, self.width = name, use, width
        self.sprites = []

    def add(self, name, canvas, use, pivot=(0.5, 0.5)):
        if any(s.name == name for s in self.sprites):
            raise ValueError("sprite %s is in sheet %s twice" % (name, self.name))
        if canvas.w + 2 * PADDING > self.width:
            raise ValueError("sprite %s is wider than sheet %s" % (name, self.name))
        self.sprites.append(Sprite(name, canvas, pivot, use))

    def pack(self):
        order = sorted(range(len(self.sprites)), key=lambda i: (-self.sprites[i].canvas.h, i))
        x, y, shelf = PADDING, PADDING, 0
        for i in order:
            s = self.sprites[i]
            if x + s.canvas.w + PADDING > self.width:
                x, y, shelf = PADDING, y + shelf + PADDING, 0
            s.x, s.y = x, y
            x += s.canvas.w + PADDING
            shelf = max(shelf, s.canvas.h)
        height = y + shelf + PADDING
        picture = Canvas(self.width, height)
        for s in self.sprites:
            for j in range(s.canvas.h):
                for i in range(s.canvas.w):
                    picture.set(s.x + i, s.y + j, s.canvas.px[j * s.canvas.w + i])
        return picture

    def write(self, folder):
        picture = self.pack()
        with open(os.path.join(folder, self.name + ".png"), "wb") as f:
            f.write(png.encode(picture.w, picture.h, picture.rgba_bytes()))
        lines = []
        for s in self.sprites:
            entry = {"name": s.name, "x": s.x, "y": s.y, "w": s.canvas.w, "h": s.canvas.h,
                     "pivot": [s.pivot[0], s.pivot[1]]}
            lines.append("    " + json.dumps(entry))
        text = '{\n  "pixelsPerUnit": %d,\n  "sprites": [\n%s\n  ]\n}\n' % (
            PIXELS_PER_UNIT, ",\n".join(lines))
        with open(os.path.join(folder, self.name + ".json"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
