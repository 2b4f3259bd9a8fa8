"""Stars, coins, padlocks and the light glyph icons that sit on the round buttons."""
import math

from canvas import Canvas, mix, WHITE
from palette import INK, CREAM, GOLD, GOLD_LIGHT, GOLD_DARK, GREY, GREY_DARK, RED

# 12 x 12 glyphs; "X" is the glyph, "o" a darker detail, "w" a white glint. Drawn light with a dark outline so they
# read on every button colour.
GLYPHS = {
    "menu": ["............", "............", ".XXXXXXXXXX.", ".XXXXXXXXXX.", "............",
             ".XXXXXXXXXX.", ".XXXXXXXXXX.", "............", ".XXXXXXXXXX.", ".XXXXXXXXXX.",
             "............", "............"],
    "undo": ["............", "...X........", "..XX........", ".XXXXXXXX...", "XXXXXXXXXX..",
             ".XXX.....XX.", "..XX......XX", "...X......XX", "..........XX", ".........XX.",
             "....XXXXXXX.", "....XXXXXX.."],
    "back": ["............", ".....X......", "....XX......", "...XXX......", "..XXXXXXXXXX",
             ".XXXXXXXXXXX", ".XXXXXXXXXXX", "..XXXXXXXXXX", "...XXX......", "....XX......",
             ".....X......", "............"],
    "close": ["............", ".XX......XX.", ".XXX....XXX.", "..XXX..XXX..", "...XXXXXX...",
              "....XXXX....", "....XXXX....", "...XXXXXX...", "..XXX..XXX..", ".XXX....XXX.",
              ".XX......XX.", "............"],
    "settings": ["....XXXX....", ".XX.XXXX.XX.", ".XXXXXXXXXX.", "..XXXXXXXX..", "XXXXX..XXXXX",
                 "XXXX....XXXX", "XXXX....XXXX", "XXXXX..XXXXX", "..XXXXXXXX..", ".XXXXXXXXXX.",
                 ".XX.XXXX.XX.", "....XXXX...."],
    "shop": ["..XXXXXXXX..", "..XX....XX..", "..XX....XX..", "XXXXXXXXXXXX", "XXXXXXXXXXXX",
             "XXXXXXXXXXXX", "XXXXXXXXXXXX", "XXXXXXXXXXXX", "XXXXXXXXXXXX", "XXXXXXXXXXXX",
             ".XXXXXXXXXX.", "............"],
    "skins": ["....XXXX....", "..XXXXXXXX..", ".XwwXXXXXXX.", ".XwXXXXXXXX.", "XXXXXooXXXXX",
              "XXXXooooXXXX", "XXXXooooXXXX", "XXXXXooXXXXX", ".XXXXXXXXXX.", ".XXXXXXXXXX.",
              "..XXXXXXXX..", "....XXXX...."],
    "pets": ["..XX....XX..", ".XXXX..XXXX.", ".XXXX..XXXX.", "..XX....XX..", "XX........XX",
             "XXX..XX..XXX", ".X..XXXX..X.", "...XXXXXX...", "..XXXXXXXX..", "..XXXXXXXX..",
             "..XXX..XXX..", "............"],
    "levels": ["XXX.XXX.XXX.", "XXX.XXX.XXX.", "XXX.XXX.XXX.", "............", "XXX.XXX.XXX.",
               "XXX.XXX.XXX.", "XXX.XXX.XXX.", "............", "XXX.XXX.XXX.", "XXX.XXX.XXX.",
               "XXX.XXX.XXX.", "............"],
    "rate": [".....XX.....", ".....XX.....", "....XXXX....", "XXXXXXXXXXXX", ".XXXXXXXXXX.",
             "..XXXXXXXX..", "...XXXXXX...", "...XXXXXX...", "..XXXXXXXX..", "..XXX..XXX..",
             ".XXX....XXX.", ".XX......XX."],
    "video": ["............", "............", "XXXXXXXX....", "XXXXXXXX..X.", "XXXXXXXX.XX.",
              "XXXXXXXXXXX.", "XXXXXXXXXXX.", "XXXXXXXX.XX.", "XXXXXXXX..X.", "XXXXXXXX....",
              "............", "............"],
    "sound": ["............", ".....X..X...", "....XX...X..", "XXXXXX.X..X.", "XXXXXX..X.X.",
              "XXXXXX..X.X.", "XXXXXX..X.X.", "XXXXXX..X.X.", "XXXXXX.X..X.", "....XX...X..",
              ".....X..X...", "............"],
    "sound_off": ["............", ".....X......", "....XX......", "XXXXXX.X...X", "XXXXXX..X.X.",
                  "XXXXXX...X..", "XXXXXX..X.X.", "XXXXXX.X...X", "XXXXXX......", "....XX......",
                  ".....X......", "............"],
    "home": [".....XX.....", "....XXXX....", "...XXXXXX...", "..XXXXXXXX..", ".XXXXXXXXXX.",
             "XXXXXXXXXXXX", "..XXXXXXXX..", "..XXX..XXX..", "..XXX..XXX..", "..XXX..XXX..",
             "..XXX..XXX..", "............"],
    "left": ["............", "......XX....", ".....XXX....", "....XXX.....", "...XXX......",
             "..XXX.......", "..XXX.......", "...XXX......", "....XXX.....", ".....XXX....",
             "......XX....", "............"],
    "right": ["............", "....XX......", "....XXX.....", ".....XXX....", "......XXX...",
              ".......XXX..", ".......XXX..", "......XXX...", ".....XXX....", "....XXX.....",
              "....XX......", "............"],
    "next": ["............", "..XX........", "..XXXX......", "..XXXXXX....", "..XXXXXXXX..",
             "..XXXXXXXXXX", "..XXXXXXXXXX", "..XXXXXXXX..", "..XXXXXX....", "..XXXX......",
             "..XX........", "............"],
    "hint": ["....XXXX....", "..XXXXXXXX..", ".XXXXXXXXXX.", ".XXXXXXXXXX.", ".XXXXXXXXXX.",
             "..XXXXXXXX..", "...XXXXXX...", "....XXXX....", "....oooo....", "....XXXX....",
             "....oooo....", ".....XX....."],
}
GLYPH_USE = {
    "menu": "top bar: opens the pause menu", "undo": "top bar: undo", "restart": "top bar: restart; retry",
    "back": "back button of every submenu", "close": "closes a screen (buy moves, rate us)",
    "settings": "main menu: settings", "shop": "main menu: shops", "skins": "main menu: ball skin shop",
    "pets": "main menu: pet shop", "levels": "main menu: level select", "share": "share button",
    "rate": "main menu: rate the game (store page)", "video": "pay or double by rewarded video",
    "sound": "sound on", "sound_off": "sound off", "home": "level select: page of the next level",
    "left": "previous page; language back", "right": "next page; language forward",
    "next": "level complete: next level", "hint": "help by the pet",
}


def _share(c, colour):
    """Three linked dots: easier drawn than stamped."""
    for x0, y0, x1, y1 in [(4, 8, 12, 4), (4, 8, 12, 12), (4, 7, 12, 3), (4, 9, 12, 13)]:
        c.line(x0, y0, x1, y1, colour)
    for x, y in [(12, 4), (4, 8), (12, 12)]:
        c.circle(x + 0.5, y + 0.5, 2.6, colour)


def _restart(c, colour):
    """A circular arrow: three quarters of a ring with its head at the top."""
    cx, cy = 8.0, 8.5
    c.shape(lambda x, y: 3.4 ** 2 < (x - cx) ** 2 + (y - cy) ** 2 <= 5.6 ** 2 and not (x > cx and y < cy), colour)
    c.polygon([(8, 0.5), (12.5, 4.4), (8, 8.2)], colour)


DRAWN = {"share": _share, "restart": _restart}


def glyph(name, colour=CREAM, detail=None):
    c = Canvas(16, 16)
    if name in DRAWN:
        DRAWN[name](c, colour)
    else:
        c.pattern(2, 2, GLYPHS[name], {"X": colour, "o": detail or mix(colour, INK, 0.4), "w": WHITE})
    c.outline(INK)
    return c


def star_points(cx, cy, r_out, r_in):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = r_out if k % 2 == 0 else r_in
        pts.append((round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)))
    return pts


# Small stars are drawn by hand: a rasterised outline loses its points at these sizes.
SMALL_STARS = {
    12: ["....ll....", "...lXXd...", "...XXXd...", "lllXXXXddd", ".XXXXXXdd.", "..XXXXXd..",
         "..XXXXXd..", ".XXXddXXd.", ".XXd..dXd.", ".Xd....dd."],
    8: ["..lX..", "..Xd..", "lXXXdd", ".XXXd.", ".XddX.", "Xd..dd"],
}


def star(size, filled):
    c = Canvas(size, size)
    if size in SMALL_STARS:
        colours = ({"X": GOLD, "l": GOLD_LIGHT, "d": GOLD_DARK} if filled else
                   {"X": GREY_DARK, "l": mix(GREY_DARK, GREY, 0.5), "d": mix(GREY_DARK, INK, 0.35)})
        c.pattern(1, 1, SMALL_STARS[size], colours)
        c.outline(INK)
        return c
    cx, cy, r = size / 2.0, size / 2.0 + size * 0.04, size / 2.0 - 0.6
    outer = star_points(cx, cy, r, r * 0.48)
    if filled:
        c.polygon(outer, GOLD_DARK)
        c.polygon(star_points(cx, cy - size * 0.05, r * 0.8, r * 0.39), GOLD)
        c.polygon(star_points(cx - size * 0.08, cy - size * 0.12, r * 0.35, r * 0.17), GOLD_LIGHT)
    else:
        c.polygon(outer, GREY_DARK)
        c.polygon(star_points(cx, cy - size * 0.03, r * 0.72, r * 0.35), mix(GREY_DARK, INK, 0.45))
    c.outline(INK)
    return c


def coin(size):
    c = Canvas(size, size)
    r = size / 2.0
    c.circle(r, r, r - 0.5, GOLD_DARK)
    c.circle(r - 0.4, r - 0.6, r - 1.3, GOLD)
    if size >= 10:
        c.ring(r, r, r - 2.2, r - 3.2, mix(GOLD, GOLD_DARK, 0.6))
        c.rect(int(r) - 1, int(r) - (size // 5), 2, 2 * (size // 5), GOLD_LIGHT)
    c.set(int(r * 0.6), int(r * 0.5), WHITE)
    c.outline(INK)
    return c


def coin_turn(step):
    """Frame of a turning coin, for coins in flight: full face, narrower, edge-on, narrower."""
    c = Canvas(12, 12)
    rx = [5.5, 3.8, 1.4, 3.8][step]
    c.ellipse(6, 6, rx, 5.5, GOLD_DARK)
    if rx > 2:
        c.ellipse(6 - 0.3, 5.6, rx - 0.9, 4.7, GOLD)
        c.vline(6 if step == 0 else 5, 4, 7, GOLD_LIGHT)
    else:
        c.vline(6, 1, 10, GOLD)
    c.outline(INK)
    return c


def padlock(w, h):
    c = Canvas(w, h)
    body_top = h // 2 - 1
    c.ring(w / 2.0, body_top + 0.5, w / 2.0 - 1.5, w / 2.0 - 1.5 - max(1.6, w / 6.0), GREY)
    c.rect(1, body_top, w - 2, h - body_top - 1, GOLD)
    c.rect(1, h - 3, w - 2, 2, GOLD_DARK)
    c.rect(w // 2 - 1, body_top + (h - body_top) // 3, 2, max(2, (h - body_top) // 3), INK)
    c.hline(2, w - 3, body_top, GOLD_LIGHT)
    c.outline(INK)
    return c


def video_small():
    """Inline video icon of the height of a text line."""
    c = Canvas(10, 8)
    c.rect(1, 1, 6, 6, RED)
    c.pattern(7, 2, ["..X", ".XX", ".XX", "..X"], {"X": RED})
    c.pattern(3, 3, ["X.", "XX", "X."], {"X": WHITE})
    c.outline(INK)
    return c


def add_to(sheet):
    sheet.add("star_full", star(24, True), "big lit star (level complete)")
    sheet.add("star_empty", star(24, False), "big unlit star (level complete)")
    sheet.add("star_small_full", star(12, True), "small lit star (HUD)")
    sheet.add("star_small_empty", star(12, False), "small unlit star (HUD)")
    sheet.add("star_tiny_full", star(8, True), "tiny lit star (level-select cell)")
    sheet.add("star_tiny_empty", star(8, False), "tiny unlit star (level-select cell)")
    sheet.add("coin", coin(12), "coin: top bar counter, flying coins of the level complete screen")
    sheet.add("coin_big", coin(20), "big coin (level complete award, buy button)")
    for k in range(4):
        sheet.add("coin_turn_%d" % k, coin_turn(k), "turning coin frame %d of 4, for flying coins (optional)" % k)
    sheet.add("padlock", padlock(12, 14), "padlock over locked shop items")
    sheet.add("padlock_small", padlock(10, 12), "padlock over locked level-select cells")
    for name in GLYPH_USE:
        sheet.add("icon_" + name, glyph(name), "icon, " + GLYPH_USE[name])


def add_font_icons(sheet):
    """The inline sprite set of rich-text labels: each the height of a line of text."""
    sheet.add("coin", coin(8), "inline coin of prices and awards (<sprite=\"font_icos\" name=\"coin\">)")
    sheet.add("video", video_small(), "inline video icon (\"watch a video\" offers)")
    sheet.add("star", star(8, True), "inline star")
    sheet.add("lock", padlock(8, 8), "inline padlock")
