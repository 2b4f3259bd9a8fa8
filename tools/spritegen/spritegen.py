#!/usr/bin/env python3
"""Draws every sprite of the game and writes the sheets and their index to resources/sprites/."""
import argparse
import os
import sys

import balls
import hand
import icons
import menus
import panels
import petui
import pets
import screens
import tube
from palette import BACKDROP, BALLS, INTERFACE, lightness
from sheet import Sheet, PIXELS_PER_UNIT

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "sprites"))


def build_sheets():
    """Every sheet with its sprites, in a fixed order (the output must be the same on every run)."""
    sheets = []

    s = Sheet("balls", "ball pictures: `UIBall.sprites` (ball_i) and `UIBall.skins` (skin_i), by colour index", 128)
    balls.add_to(s)
    sheets.append(s)

    s = Sheet("tube", "the tube and its marks", 64)
    tube.add_to(s)
    sheets.append(s)

    s = Sheet("pets", "the pet's looks, five frames each (`Pet.petSprites`)", 256)
    pets.add_to(s)
    sheets.append(s)

    s = Sheet("hand", "the pointing hand (`BigHand.sprites`), its ripple and the call button", 128)
    hand.add_to(s)
    sheets.append(s)

    s = Sheet("ui", "stars, coins, padlocks and icons", 128)
    icons.add_to(s)
    sheets.append(s)

    s = Sheet("panels", "buttons, panels, bubble, cells, toggle, bars, banner", 256)
    panels.add_to(s)
    sheets.append(s)

    s = Sheet("menus", "the pause menu's long buttons", 132)
    menus.add_to(s)
    sheets.append(s)

    s = Sheet("screens", "wide panel and tall cells of the pet shop", 256)
    screens.add_to(s)
    sheets.append(s)

    s = Sheet("font_icos", "inline sprites of rich-text labels, one text line high", 32)
    icons.add_font_icons(s)
    sheets.append(s)

    s = Sheet("petui", "the pet's bubble pointer, call button ripple and screen panels", 256)
    petui.add_to(s)
    sheets.append(s)
    s = Sheet("backdrop", "the backdrop behind the board", 184)
    panels.add_backdrop(s)
    sheets.append(s)
    return sheets


def hex_of(c):
    return "#%02x%02x%02x" % c[:3]


def units(px):
    return "%g" % (px / PIXELS_PER_UNIT)


def guide():
    """The part of SPRITES.md that is about how to use the pictures, not the list of them."""
    cx, cy = tube.W / 2.0, tube.H / 2.0
    slots = ", ".join("(%s, %s)" % (units(x - cx), units(cy - y)) for x, y in tube.SLOT_CENTRES_PX)
    out_x, out_y = tube.BALL_OUT_CENTRE_PX
    rows = ["| %d | %s | `%s` | %.0f | %s |" % (i, name, hex_of(c), lightness(c), symbol)
            for i, (name, c, symbol) in enumerate(BALLS)]
    ui_rows = ["| %s | `%s` | %s |" % (name, hex_of(c), use) for name, c, use in INTERFACE]
    return """# Sprite sheets

Made by `tools/spritegen/spritegen.py` (Python 3, standard library only); run it again after a
change, or replace a sheet by hand keeping its JSON rectangles. Each sheet is `<sheet>.png`
(RGBA) beside `<sheet>.json`: `{"pixelsPerUnit": %d, "sprites": [{"name", "x", "y", "w", "h",
"pivot"}]}`, rectangles in pixels from the PNG's top-left corner, the pivot as a fraction of the
rectangle from its bottom-left corner. Draw with nearest filtering; one world unit is %d pixels.

## Colours

Backdrop behind the board: `%s` (the `backdrop` sheet has a full-view picture of it with a
soft gradient). Ball colours, each on its own lightness step (CIE L*) and with its own symbol, so
that no two are told apart by hue alone:

| index | colour | sRGB | L* | symbol |
|---|---|---|---|---|
%s

Interface colours:

| name | sRGB | use |
|---|---|---|
%s

## Board geometry

- A ball is 14 x 14 pixels (0.875 units), pivot at its centre.
- The tube is 20 x 64 pixels (1.25 x 4 units); its pivot is its centre, which is also the
  centre mark the pointing hand aims at. Draw `tube_back` below the balls and `tube_front` above
  the balls in the tube and below a flying ball: with the balls' drawing orders 1 (in the tube)
  and 3 (flying), use 0 for `tube_back` and 2 for `tube_front`.
- Slot centres from the tube's pivot, in units, index 0 at the bottom: %s.
- Ball-out position (lifted ball): (%s, %s) from the tube's pivot.
- `tube_ok` and `tube_x` (12 x 12) sit over the tube's lip, at (0, %s) from its pivot.

## Pet and hand

- Pet i has `pet_i_idle`, `pet_i_blink`, `pet_i_half`, `pet_i_talk`, `pet_i_happy`, 32 x 32,
  pivot at the bottom middle. `Pet.petSprites` takes three per pet: idle, blink, half (entry 3i,
  the idle frame, is the pet's picture in the shop). A blink tween over the sequence from 0 to
  1.5 shows idle, eyes shut, half open and idle again. Talk and happy are for speaking and for
  congratulations.
- Pets by index: %s.
- `BigHand.sprites` = `hand_0` (rest), `hand_1`, `hand_2` (press), `hand_3` (release); the
  pivot of every hand frame is the fingertip, so placing the hand at a tube's centre mark points
  at it. `ripple` is the circle under the fingertip.
- `CallButton.loadSprites` = `call_load_0` to `call_load_7`.

## Screens

- Level-select cell (`level_cell`, 28 x 28): the level number in its upper half, the three
  `star_tiny_*` along its bottom (centres 8 pixels apart, 7 pixels below the cell's centre), the
  `padlock_small` at its centre. Tinting the cell green (0, 1, 0) marks the next level.
- Shop cell (`shop_cell`, 36 x 36): a skin picture at its centre, or a pet with its bottom pivot
  2 pixels above the cell's bottom edge; `padlock` at the lower right. Code tints the picture
  black for a locked item and the cell green for a chosen one, so both cells are light and
  neutral.
- Speech bubble (`bubble`, 116 x 40): keep text 6 pixels inside its edge; `bubble_tail` hangs
  under its bottom edge near the pet, its top 2 pixels inside the bubble.
- Toggle (`switch_off`, `switch_on`, 30 x 16): `OnOffButton.pad` slides `switch_knob` between
  7 pixels left (off) and 7 pixels right (on) of the toggle's centre.
- Icons (16 x 16) sit on the round buttons (22 x 22), one pixel above their centre.

## Sheets
""" % (PIXELS_PER_UNIT, PIXELS_PER_UNIT, hex_of(BACKDROP), "\n".join(rows), "\n".join(ui_rows), slots, units(out_x - cx),
       units(cy - out_y), units(cy - 1.5), ", ".join("%d %s" % (i, l.name) for i, l in enumerate(pets.LOOKS)))


def sprites_md(sheets):
    lines = [guide()]
    for s in sheets:
        lines.append("### %s\n\n%s.\n\n| sprite | size | pivot | use |\n|---|---|---|---|" % (s.name, s.use[0].upper() + s.use[1:]))
        for sp in s.sprites:
            lines.append("| `%s` | %d x %d | %g, %g | %s |" % (sp.name, sp.canvas.w, sp.canvas.h,
                                                             sp.pivot[0], sp.pivot[1], sp.use))
        lines.append("")
    return "\n".join(lines)


def main(argv):
    parser = argparse.ArgumentParser(description="Draw the game's sprite sheets.")
    parser.add_argument("--out", default=DEFAULT_OUT, help="output folder (default: resources/sprites)")
    args = parser.parse_args(argv)
    if not os.path.isdir(args.out):
        print("spritegen: output folder %s does not exist" % args.out, file=sys.stderr)
        return 1
    sheets = build_sheets()
    for s in sheets:
        s.write(args.out)
    with open(os.path.join(args.out, "SPRITES.md"), "w", encoding="utf-8", newline="\n") as f:
        f.write(sprites_md(sheets))
    print("spritegen: wrote %d sheets to %s" % (len(sheets), args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
