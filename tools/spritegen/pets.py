"""The helper pet in each look the pet shop sells, each with its idle, blink, half-open, talk and happy frames."""
from canvas import Canvas, rgb, mix, WHITE
from icons import star_points
from palette import INK

SIZE = 32
FRAMES = ["idle", "blink", "half", "talk", "happy"]
EYE_INK = rgb("#1a1024")
MOUTH_INSIDE = rgb("#7a1e3a")
TONGUE = rgb("#ff7a8a")
BLUSH = rgb("#ff8fa8", 150)


class Look:
    """A pet's still drawing plus where its face goes; the frames only change the face."""

    def __init__(self, name, draw, eyes, eye_y, mouth, mouth_style=None, eye_colour=EYE_INK, blush=True):
        self.name, self.draw, self.eyes, self.eye_y, self.mouth = name, draw, eyes, eye_y, mouth
        self.mouth_style, self.eye_colour, self.blush = mouth_style, eye_colour, blush


def eye(c, x, y, frame, ink):
    glint = WHITE if ink == EYE_INK else EYE_INK
    if frame in ("idle", "talk"):
        c.pattern(x, y, ["GX", "XX", "XX"], {"X": ink, "G": glint})
    elif frame == "half":
        c.pattern(x, y + 1, ["XX", "XX"], {"X": ink})
        c.hline(x - 1, x + 2, y + 1, ink)
    elif frame == "blink":
        c.pattern(x - 1, y + 1, ["X..X", ".XX."], {"X": ink})
    elif frame == "happy":
        c.pattern(x - 1, y, [".XX.", "X..X"], {"X": ink})


def smile(c, mx, my, frame):
    if frame == "talk":
        c.pattern(mx - 2, my, [".XX.", "XMMX", "XTTX", ".XX."], {"X": EYE_INK, "M": MOUTH_INSIDE, "T": TONGUE})
    elif frame == "happy":
        c.pattern(mx - 3, my, ["XXXXXX", "XMMMMX", ".XTTX.", "..XX.."],
                  {"X": EYE_INK, "M": MOUTH_INSIDE, "T": TONGUE})
    else:
        c.pattern(mx - 2, my, ["X..X", ".XX."], {"X": EYE_INK})


def beak(colour, dark):
    def draw(c, mx, my, frame):
        c.pattern(mx - 3, my - 2, [".XXXXX.", "XBBBBBX", "XBBBBBX", ".XBBBX.", "..XBX..", "...X..."],
                  {"X": INK, "B": colour})
        c.hline(mx - 2, mx + 2, my - 1, mix(colour, WHITE, 0.4))
        if frame in ("talk", "happy"):
            c.pattern(mx - 2, my + 1, ["XMMMX", ".XTX.", "..X.."], {"X": INK, "M": MOUTH_INSIDE, "T": TONGUE})
        else:
            c.hline(mx - 2, mx + 2, my + 1, dark)
    return draw


def bill(colour, dark):
    def draw(c, mx, my, frame):
        open_rows = frame in ("talk", "happy")
        rows = ["..XXXXXX..", ".XBBBBBBX.", "XBBBBBBBBX", "XDDDDDDDDX"]
        rows += ["XMMMMMMMMX", ".XBBBBBBX.", "..XXXXXX.."] if open_rows else [".XBBBBBBX.", "..XXXXXX.."]
        c.pattern(mx - 5, my - 1, rows, {"X": INK, "B": colour, "D": dark, "M": MOUTH_INSIDE})
        c.set(mx - 2, my, mix(colour, WHITE, 0.5))
    return draw


def shaded_ellipse(c, cx, cy, rx, ry, colour, light=None, dark=None):
    c.ellipse(cx, cy, rx, ry, dark or mix(colour, INK, 0.25))
    c.ellipse(cx - 0.5, cy - 0.8, rx - 0.8, ry - 1.0, colour)
    if light:
        c.ellipse(cx - rx * 0.35, cy - ry * 0.45, rx * 0.35, ry * 0.25, light)


# --- the ten looks, in shop order ---

def draw_star(c):
    gold, light, dark = rgb("#ffd23f"), rgb("#fff09a"), rgb("#e39a1c")
    pts = star_points(16, 17.5, 15.5, 7.6)
    c.polygon(pts, dark)
    inner = [(round(16 + (x - 16) * 0.86, 2), round(16.6 + (y - 17.5) * 0.86, 2)) for x, y in pts]
    c.polygon(inner, gold)
    c.polygon([(16, 4), (14, 10), (9, 11), (13, 13)], light)


def draw_panda(c):
    black, white, grey = rgb("#2a2a38"), rgb("#f6f6f2"), rgb("#c9c9d6")
    c.ellipse(16, 29, 11, 5, black)
    c.circle(6.5, 8, 4.5, black)
    c.circle(25.5, 8, 4.5, black)
    shaded_ellipse(c, 16, 17, 13, 11, white, dark=grey)
    c.ellipse(10.5, 16.5, 3.6, 4.4, black)
    c.ellipse(21.5, 16.5, 3.6, 4.4, black)
    c.ellipse(16, 22.5, 2.2, 1.5, black)


def draw_parrot(c):
    green, light, dark = rgb("#4fcf5a"), rgb("#9cf07a"), rgb("#2a9244")
    red, yellow = rgb("#ff4a4a"), rgb("#ffd23f")
    c.polygon([(12, 7), (14, 0), (16, 6), (18, 1), (19, 7), (22, 3), (21, 9)], red)
    c.ellipse(16, 29.5, 10, 4, mix(green, INK, 0.1))
    c.ellipse(5, 25, 3.5, 6, dark)
    c.ellipse(27, 25, 3.5, 6, dark)
    shaded_ellipse(c, 16, 17, 12, 11.5, green, light=light, dark=dark)
    c.circle(10.5, 15.5, 3.6, WHITE)
    c.circle(21.5, 15.5, 3.6, WHITE)
    c.ellipse(16, 28, 5, 2, yellow)


def draw_monkey(c):
    brown, dark, tan = rgb("#9a5a2e"), rgb("#6c3a1c"), rgb("#f2c790")
    c.ellipse(16, 29.5, 10, 4, dark)
    c.circle(4.5, 16, 4.5, brown)
    c.circle(27.5, 16, 4.5, brown)
    c.circle(4.5, 16, 2.5, tan)
    c.circle(27.5, 16, 2.5, tan)
    shaded_ellipse(c, 16, 16, 11.5, 11.5, brown, dark=dark)
    c.circle(12, 14, 4.6, tan)
    c.circle(20, 14, 4.6, tan)
    c.ellipse(16, 21, 7.5, 5, tan)
    c.pattern(12, 5, [".X..X", "X..X."], {"X": dark})


def draw_rabbit(c):
    fur, shade_c, pink = rgb("#f4eef8"), rgb("#c8bcd8"), rgb("#ffa3c0")
    for cx in (10, 22):
        c.ellipse(cx, 8, 3.8, 8.5, shade_c)
        c.ellipse(cx - 0.3, 8, 2.9, 7.6, fur)
        c.ellipse(cx, 8.5, 1.4, 5.5, pink)
    c.ellipse(16, 29.5, 10, 4, shade_c)
    shaded_ellipse(c, 16, 20, 12, 9.5, fur, dark=shade_c)
    c.pattern(15, 22, ["XX"], {"X": pink})


def draw_cat(c):
    orange, light, dark = rgb("#ff9a3c"), rgb("#ffd49a"), rgb("#c96420")
    pink = rgb("#ff8fa8")
    c.polygon([(4, 14), (5, 1.5), (14, 8)], dark)
    c.polygon([(28, 14), (27, 1.5), (18, 8)], dark)
    c.polygon([(6, 11), (6.5, 4.5), (11, 8)], pink)
    c.polygon([(26, 11), (25.5, 4.5), (21, 8)], pink)
    c.ellipse(16, 29.5, 10, 4, dark)
    shaded_ellipse(c, 16, 17.5, 13, 10.5, orange, dark=dark)
    c.ellipse(16, 23, 6, 4, light)
    for x in (13, 16, 19):
        c.vline(x, 8, 10, dark)
    c.pattern(15, 20, ["XX"], {"X": pink})
    whisker = rgb("#7a3a14")
    c.hline(1, 5, 20, whisker)
    c.hline(26, 30, 20, whisker)
    c.hline(1, 5, 22, whisker)
    c.hline(26, 30, 22, whisker)


def draw_dog(c):
    tan, light, brown = rgb("#e0b070"), rgb("#fff0d2"), rgb("#8a5326")
    c.ellipse(16, 29.5, 10, 4, mix(tan, INK, 0.2))
    shaded_ellipse(c, 16, 17, 12, 11.5, tan, dark=mix(tan, INK, 0.25))
    c.ellipse(5, 14, 4, 8.5, brown)
    c.ellipse(27, 14, 4, 8.5, brown)
    c.ellipse(21.5, 14, 3.5, 3.5, mix(tan, brown, 0.45))
    c.ellipse(16, 22.5, 7, 5, light)
    c.ellipse(16, 19.5, 2.6, 1.8, EYE_INK)
    c.set(15, 19, WHITE)


def draw_dino(c):
    green, light, dark = rgb("#6cc24a"), rgb("#c8f08a"), rgb("#3c8a34")
    spike = rgb("#ff9a3c")
    for x in (8, 13, 19, 24):
        c.polygon([(x - 3, 8), (x, 1), (x + 3, 8)], spike)
    c.ellipse(16, 29.5, 10, 4, dark)
    shaded_ellipse(c, 16, 16.5, 13, 11, green, dark=dark)
    c.ellipse(16, 23, 10, 5, light)
    c.set(12, 20, dark)
    c.set(20, 20, dark)
    c.pattern(9, 9, ["X...", ".X..", "...."], {"X": light})


def draw_duck(c):
    yellow, light, dark = rgb("#ffe04a"), rgb("#fff6a8"), rgb("#e0a020")
    c.polygon([(14, 6), (15, 1), (17, 5), (19, 2), (18, 7)], dark)
    c.ellipse(16, 29.5, 10, 4, dark)
    c.ellipse(4, 24, 3, 5, dark)
    c.ellipse(28, 24, 3, 5, dark)
    shaded_ellipse(c, 16, 17, 12.5, 11.5, yellow, light=light, dark=dark)


def draw_fish(c):
    blue, light, dark = rgb("#38b6ff"), rgb("#a8e6ff"), rgb("#1f74c8")
    fin = rgb("#ff9a3c")
    c.polygon([(11, 7), (16, 0), (22, 7)], fin)
    c.polygon([(5, 15), (0, 10), (0, 24), (5, 19)], fin)
    c.polygon([(27, 15), (32, 10), (32, 24), (27, 19)], fin)
    shaded_ellipse(c, 16, 17, 12, 12.5, blue, light=light, dark=dark)
    c.ellipse(16, 24, 7, 4, light)
    for x, y in [(7, 22), (25, 22), (8, 9), (24, 9)]:
        c.set(x, y, dark)


LOOKS = [
    Look("star", draw_star, (12, 19), 15, (16, 20)),
    Look("panda", draw_panda, (10, 21), 15, (16, 24), eye_colour=rgb("#f6f6f2"), blush=False),
    Look("parrot", draw_parrot, (10, 21), 14, (16, 22), mouth_style=beak(rgb("#ffd23f"), rgb("#c98a14"))),
    Look("monkey", draw_monkey, (11, 20), 13, (16, 22)),
    Look("rabbit", draw_rabbit, (11, 20), 17, (16, 24)),
    Look("cat", draw_cat, (10, 21), 15, (16, 22)),
    Look("dog", draw_dog, (10, 21), 13, (16, 23)),
    Look("dino", draw_dino, (10, 21), 14, (16, 23)),
    Look("duck", draw_duck, (10, 21), 14, (16, 22), mouth_style=bill(rgb("#ff9a3c"), rgb("#c8601c"))),
    Look("fish", draw_fish, (10, 21), 14, (16, 23)),
]


def base(look):
    c = Canvas(SIZE, SIZE)
    look.draw(c)
    c.outline(INK)
    return c


def frame(index, name):
    look = LOOKS[index]
    c = base(look)
    (lx, rx), eye_y = look.eyes, look.eye_y
    for x in (lx, rx):
        eye(c, x, eye_y, name, look.eye_colour)
    if look.blush:
        c.rect(lx - 2, eye_y + 4, 2, 1, BLUSH)
        c.rect(rx + 2, eye_y + 4, 2, 1, BLUSH)
    mouth = look.mouth_style if callable(look.mouth_style) else smile
    mouth(c, look.mouth[0], look.mouth[1], name)
    return c


def add_to(sheet):
    for i, look in enumerate(LOOKS):
        for name in FRAMES:
            sheet.add("pet_%d_%s" % (i, name), frame(i, name),
                      "pet %d (%s), %s frame" % (i, look.name, name), pivot=(0.5, 0.0))
