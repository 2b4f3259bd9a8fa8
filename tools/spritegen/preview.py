#!/usr/bin/env python3
"""Composes screens from the written sheets (board, pet, menus) into one picture for checking by eye."""
import argparse
import json
import os
import sys

import png
import tube
from canvas import Canvas
from spritegen import DEFAULT_OUT

VIEW_W, VIEW_H = 180, 320


class Sheets:
    """Sprites read back from the PNG and JSON files, as the game would read them."""

    def __init__(self, folder):
        self.folder, self.cache = folder, {}

    def sheet(self, name):
        if name not in self.cache:
            with open(os.path.join(self.folder, name + ".png"), "rb") as f:
                w, h, data = png.decode(f.read())
            with open(os.path.join(self.folder, name + ".json"), encoding="utf-8") as f:
                index = {s["name"]: s for s in json.load(f)["sprites"]}
            self.cache[name] = (w, data, index)
        return self.cache[name]

    def sprite(self, sheet, name):
        w, data, index = self.sheet(sheet)
        s = index[name]
        c = Canvas(s["w"], s["h"])
        for j in range(s["h"]):
            for i in range(s["w"]):
                o = ((s["y"] + j) * w + s["x"] + i) * 4
                c.px[j * s["w"] + i] = tuple(data[o:o + 4])
        return c, s["pivot"]

    def draw(self, target, sheet, name, x, y):
        """Draws a sprite with its pivot at view pixel (x, y), y counted from the top."""
        c, pivot = self.sprite(sheet, name)
        target.blit(c, int(round(x - pivot[0] * c.w)), int(round(y - (1 - pivot[1]) * c.h)))


def board_screen(sp):
    v = Canvas(VIEW_W, VIEW_H)
    sp.draw(v, "backdrop", "backdrop", 90, 160)
    sp.draw(v, "panels", "top_bar", 90, 24)
    for i, (name, x) in enumerate([("icon_menu", 14), ("icon_undo", 38), ("icon_restart", 62)]):
        sp.draw(v, "panels", "button_round", x, 12)
        sp.draw(v, "ui", name, x, 11)
    sp.draw(v, "panels", "counter_back", 137, 12)
    sp.draw(v, "ui", "coin", 106, 12)
    sp.draw(v, "panels", "count_badge", 46, 5)
    for k in range(3):
        sp.draw(v, "ui", "star_small_full" if k < 2 else "star_small_empty", 76 + k * 13, 40)
    stacks = [[0, 1, 2, 3], [3, 2, 1, 0], [4, 5, 6, 7], [8, 9, 10, 11], [], [2]]
    for t, stack in enumerate(stacks):
        x = 15 + t * 30
        y = 190
        sp.draw(v, "tube", "tube_back", x, y)
        for k, colour in enumerate(stack):
            lifted = t == 5 and k == 0
            sheet_name = "ball_%d" % colour if t != 1 else "skin_%d" % colour
            cx, cy = tube.BALL_OUT_CENTRE_PX if lifted else tube.SLOT_CENTRES_PX[k]
            sp.draw(v, "balls", sheet_name, x + cx - tube.W // 2, y + cy - tube.H // 2)
        sp.draw(v, "tube", "tube_front", x, y)
    sp.draw(v, "tube", "tube_ok", 15, 190 - 30.5)
    sp.draw(v, "tube", "tube_x", 105, 190 - 30.5)
    sp.draw(v, "hand", "hand_0", 135, 190)
    sp.draw(v, "pets", "pet_0_talk", 24, 290)
    sp.draw(v, "panels", "bubble", 100, 252)
    sp.draw(v, "panels", "bubble_tail", 52, 276)
    sp.draw(v, "hand", "call_button", 164, 270)
    sp.draw(v, "panels", "banner_house", 90, 320)
    return v


def full_board_screen(sp):
    """The largest board: twelve colours and two empty tubes in two rows of seven."""
    v = Canvas(VIEW_W, VIEW_H)
    sp.draw(v, "backdrop", "backdrop", 90, 160)
    deal = [[(t * 5 + k * 7) % 12 for k in range(4)] for t in range(12)] + [[], []]
    for t, stack in enumerate(deal):
        x = round((t % 7 + 0.5) * VIEW_W / 7)
        y = 144 + 96 * (t // 7)
        sp.draw(v, "tube", "tube_back", x, y)
        for k, colour in enumerate(stack):
            cx, cy = tube.SLOT_CENTRES_PX[k]
            sp.draw(v, "balls", "ball_%d" % colour, x + cx - tube.W // 2, y + cy - tube.H // 2)
        sp.draw(v, "tube", "tube_front", x, y)
    return v


def menu_screen(sp):
    v = Canvas(VIEW_W, VIEW_H)
    sp.draw(v, "backdrop", "backdrop", 90, 160)
    sp.draw(v, "panels", "panel", 90, 150)
    labels = ["icon_levels", "icon_skins", "icon_pets", "icon_settings", "icon_rate", "icon_share"]
    for k, name in enumerate(labels):
        sp.draw(v, "panels", "button_wide", 90, 74 + k * 28)
        sp.draw(v, "ui", name, 64, 73 + k * 28)
    sp.draw(v, "panels", "button_round_red", 150, 50)
    sp.draw(v, "ui", "icon_close", 150, 49)
    sp.draw(v, "panels", "switch_off", 60, 290)
    sp.draw(v, "panels", "switch_knob", 53, 289)
    sp.draw(v, "panels", "switch_on", 120, 290)
    sp.draw(v, "panels", "switch_knob", 128, 289)
    return v


def levels_screen(sp):
    v = Canvas(VIEW_W, VIEW_H)
    sp.draw(v, "backdrop", "backdrop", 90, 160)
    sp.draw(v, "panels", "panel", 90, 150)
    for i in range(25):
        x, y = 34 + (i % 5) * 28, 64 + (i // 5) * 30
        sp.draw(v, "panels", "level_cell", x, y)
        if i < 6:
            for k in range(3):
                sp.draw(v, "ui", "star_tiny_full" if k <= i % 3 else "star_tiny_empty", x - 8 + k * 8, y + 7)
        elif i > 6:
            sp.draw(v, "ui", "padlock_small", x, y)
    for k, name in enumerate(["icon_left", "icon_home", "icon_right", "icon_back"]):
        sp.draw(v, "panels", "button_round", 40 + k * 33, 236)
        sp.draw(v, "ui", name, 40 + k * 33, 235)
    return v


def dialogs_screen(sp):
    v = Canvas(VIEW_W, VIEW_H)
    sp.draw(v, "backdrop", "backdrop", 90, 160)
    sp.draw(v, "panels", "notice", 90, 18)
    # level complete
    sp.draw(v, "panels", "panel_small", 90, 90)
    for k in range(3):
        sp.draw(v, "ui", "star_full" if k < 2 else "star_empty", 62 + k * 28, 58 - (4 if k == 1 else 0))
    sp.draw(v, "ui", "coin_big", 70, 88)
    sp.draw(v, "panels", "switch_on", 120, 88)
    sp.draw(v, "panels", "switch_knob", 127, 87)
    sp.draw(v, "panels", "button_round", 60, 122)
    sp.draw(v, "ui", "icon_restart", 60, 121)
    sp.draw(v, "panels", "button_round_green", 120, 122)
    sp.draw(v, "ui", "icon_next", 120, 121)
    # buy moves
    sp.draw(v, "panels", "panel_small", 90, 200)
    sp.draw(v, "panels", "button_round_red", 152, 160)
    sp.draw(v, "ui", "icon_close", 152, 159)
    sp.draw(v, "pets", "pet_3_happy", 90, 210)
    sp.draw(v, "panels", "button_wide_gold", 90, 222)
    sp.draw(v, "font_icos", "coin", 80, 222)
    sp.draw(v, "panels", "button_wide_green", 90, 244)
    sp.draw(v, "font_icos", "video", 80, 244)
    # rate us
    sp.draw(v, "panels", "button_small", 40, 290)
    sp.draw(v, "panels", "button_wide_red", 120, 290)
    sp.draw(v, "ui", "icon_rate", 40, 289)
    sp.draw(v, "hand", "ripple", 150, 270)
    sp.draw(v, "hand", "hand_2", 150, 270)
    return v


def shop_screen(sp):
    v = Canvas(VIEW_W, VIEW_H)
    sp.draw(v, "backdrop", "backdrop", 90, 160)
    sp.draw(v, "panels", "panel", 90, 150)
    for i in range(12):
        x, y = 36 + (i % 4) * 36, 64 + (i // 4) * 38
        sp.draw(v, "panels", "shop_cell", x, y)
        sp.draw(v, "balls", "skin_%d" % i, x, y)
    for i in range(10):
        x, y = 27 + (i % 5) * 31, 190 + (i // 5) * 34
        sp.draw(v, "panels", "shop_cell", x, y)
        sp.draw(v, "pets", "pet_%d_idle" % i, x, y + 16)
    sp.draw(v, "panels", "button_wide_gold", 90, 294)
    return v


def main(argv):
    parser = argparse.ArgumentParser(description="Compose preview screens from the sprite sheets.")
    parser.add_argument("--sheets", default=DEFAULT_OUT)
    parser.add_argument("--out", default="/tmp/sprites_preview.png")
    parser.add_argument("--zoom", type=int, default=2)
    parser.add_argument("--screen", type=int, default=-1, help="only this screen (0 board, 1 full board, 2 menu, 3 levels, 4 dialogs, 5 shops)")
    args = parser.parse_args(argv)
    sp = Sheets(args.sheets)
    screens = [board_screen, full_board_screen, menu_screen, levels_screen, dialogs_screen, shop_screen]
    if args.screen >= 0:
        screens = screens[args.screen:args.screen + 1]
    screens = [draw(sp) for draw in screens]
    page = Canvas(len(screens) * (VIEW_W + 4) + 4, VIEW_H + 8, (40, 40, 40, 255))
    for k, s in enumerate(screens):
        page.blit(s, 4 + k * (VIEW_W + 4), 4)
    page = page.scaled(args.zoom)
    with open(args.out, "wb") as f:
        f.write(png.encode(page.w, page.h, page.rgba_bytes()))
    print("preview: wrote %s" % args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
