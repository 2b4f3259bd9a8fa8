"""Ball pictures: one plain ball and one decorative skin per colour, each with its colour's symbol."""
from canvas import Canvas, mix, rgb, WHITE
from palette import BALLS, INK, GOLD_DARK as GOLD_ORANGE, lightness, shade

SIZE = 14  # four balls stack in 56 pixels, inside the tube's 60-pixel well

# 5 x 5 symbols, one per colour; drawn at the ball's centre, away from the highlight.
SYMBOLS = {
    "dot": [".XXX.", "XXXXX", "XXXXX", "XXXXX", ".XXX."],
    "ring": [".XXX.", "X...X", "X...X", "X...X", ".XXX."],
    "plus": ["..X..", "..X..", "XXXXX", "..X..", "..X.."],
    "bar": [".....", "XXXXX", "XXXXX", ".....", "....."],
    "cross": ["X...X", ".X.X.", "..X..", ".X.X.", "X...X"],
    "triangle": ["..X..", "..X..", ".XXX.", ".XXX.", "XXXXX"],
    "square": ["XXXXX", "X...X", "X...X", "X...X", "XXXXX"],
    "diamond": ["..X..", ".XXX.", "XXXXX", ".XXX.", "..X.."],
    "heart": [".X.X.", "XXXXX", "XXXXX", ".XXX.", "..X.."],
    "column": [".XX..", ".XX..", ".XX..", ".XX..", ".XX.."],
    "chevron": ["..X..", ".XXX.", "XX.XX", "X...X", "....."],
    "dots": ["XX.XX", "XX.XX", ".....", "XX.XX", "XX.XX"],
}
SYMBOL_AT = (5, 5)
CENTRE = SIZE / 2.0


def symbol_colour(base):
    """Dark symbols on light balls, light symbols on dark ones, for the strongest contrast."""
    return mix(base, INK, 0.72) if lightness(base) >= 60 else mix(base, WHITE, 0.78)


def draw_symbol(c, base, symbol, at=SYMBOL_AT):
    c.pattern(at[0], at[1], SYMBOLS[symbol], {"X": symbol_colour(base)})


def body(c, base, r=6.5):
    """Shaded sphere: outline, lower-right shadow, upper-left highlight."""
    c.circle(CENTRE, CENTRE, r + 0.5, mix(base, INK, 0.7))
    c.circle(CENTRE, CENTRE, r - 0.5, shade(base, 0.28))
    c.circle(CENTRE - 0.8, CENTRE - 0.8, r - 1.4, base)
    highlight(c, base)


def highlight(c, base):
    light = shade(base, -0.75)
    c.pattern(3, 3, ["XX.", "X..", "..."], {"X": light})
    c.set(5, 2, shade(base, -0.45))
    c.set(2, 5, shade(base, -0.45))


def ball(index):
    name, base, symbol = BALLS[index]
    c = Canvas(SIZE, SIZE)
    body(c, base)
    draw_symbol(c, base, symbol)
    return c


# --- skins: a decoration of the colour's own lightness; the symbol stays in the centre ---

def badge(c, base, r=3.6):
    """Plain disc behind the symbol so the decoration never hides it."""
    c.circle(CENTRE + 0.5, CENTRE + 0.5, r, base)


def skin_gem(c, base):
    # An octagonal cut stone: bright table, light and dark facets, one sparkle.
    edge = mix(base, INK, 0.7)
    c.polygon([(4, 0), (10, 0), (14, 4), (14, 10), (10, 14), (4, 14), (0, 10), (0, 4)], edge)
    c.polygon([(4.5, 1), (9.5, 1), (13, 4.5), (13, 9.5), (9.5, 13), (4.5, 13), (1, 9.5), (1, 4.5)],
              shade(base, 0.35))
    c.polygon([(4.5, 1), (9.5, 1), (11, 4), (3, 4)], shade(base, -0.55))
    c.polygon([(1, 4.5), (3, 4), (3, 10), (1, 9.5)], shade(base, -0.25))
    c.polygon([(11, 4), (13, 4.5), (13, 9.5), (11, 10)], shade(base, 0.15))
    c.rect(3, 4, 8, 6, base)
    c.set(4, 2, WHITE)


def skin_planet(c, base):
    body(c, base, 5.0)
    ring, ring_dark = shade(base, -0.65), mix(base, INK, 0.65)
    # The ring passes behind the planet at the top and in front of it at the bottom.
    for x in range(14):
        y = 10 - (x * 5) // 13
        if x <= 2 or x >= 11 or y >= 8:
            c.set(x, y, ring)
            c.set(x, y + 1, ring_dark)
    c.set(0, 9, ring_dark)


def skin_sun(c, base):
    rays = mix(base, GOLD_ORANGE, 0.6)
    for x, y, w, h in [(6, 0, 2, 2), (6, 12, 2, 2), (0, 6, 2, 2), (12, 6, 2, 2)]:
        c.rect(x, y, w, h, rays)
    for x, y in [(2, 2), (11, 2), (2, 11), (11, 11), (3, 2), (2, 3), (10, 2), (11, 3),
                 (2, 10), (3, 11), (11, 10), (10, 11)]:
        c.set(x, y, rays)
    body(c, base, 4.8)


def skin_shell(c, base):
    body(c, base)
    seam = mix(base, INK, 0.6)
    plate = shade(base, -0.3)
    c.polygon([(5, 3), (9, 3), (10.5, 5), (9, 7), (5, 7), (3.5, 5)], plate)
    for x, y in [(5, 3), (6, 2), (7, 2), (8, 2), (9, 3), (10, 4), (11, 5), (12, 6), (3, 4),
                 (2, 5), (1, 6), (2, 10), (3, 11), (11, 10), (12, 9), (6, 12), (7, 12)]:
        c.set(x, y, seam)
    highlight(c, base)


def skin_stripes(c, base):
    body(c, base)
    seam = mix(base, INK, 0.6)
    for y in range(1, 13):
        off = (abs(2 * y - 13) * 3) // 12
        c.set(3 + off, y, seam)
        c.set(10 - off, y, seam)
    c.hline(1, 12, 3, seam)
    highlight(c, base)


def skin_orb(c, base):
    body(c, base)
    spark, glow = WHITE, shade(base, -0.55)
    for x, y in [(10, 2), (10, 4), (9, 3), (11, 3), (3, 11)]:
        c.set(x, y, glow)
    c.set(10, 3, spark)
    c.set(12, 8, spark)
    c.set(2, 8, glow)


def skin_bubble(c, base):
    c.circle(CENTRE, CENTRE, 7, mix(base, INK, 0.55))
    c.circle(CENTRE, CENTRE, 6, shade(base, 0.3))
    c.ring(CENTRE, CENTRE, 6, 4.6, shade(base, 0.05))
    c.circle(CENTRE, CENTRE, 4.6, base)
    c.pattern(2, 2, [".XX", "X.."], {"X": WHITE})
    c.set(11, 10, shade(base, -0.6))


def skin_sprinkles(c, base):
    body(c, base)
    for x, y, w, h, col in [(3, 9, 2, 1, "#fff08a"), (9, 2, 1, 2, "#8ff0ff"), (11, 8, 1, 2, "#ffffff"),
                            (6, 11, 2, 1, "#7dff9a"), (2, 6, 1, 2, "#8ff0ff"), (10, 11, 1, 1, "#fff08a")]:
        c.rect(x, y, w, h, rgb(col))
    highlight(c, base)


def skin_cookie(c, base):
    body(c, base)
    chip = mix(base, INK, 0.75)
    crumb = shade(base, -0.35)
    for x, y in [(3, 8), (10, 3), (11, 9), (7, 11), (8, 1)]:
        c.rect(x, y, 2, 2, chip)
        c.set(x, y, crumb)


def skin_moon(c, base):
    body(c, base)
    crater, rim = shade(base, 0.2), shade(base, 0.38)
    for x, y, r in [(10.5, 3.5, 1.6), (3, 9.5, 1.6), (9.5, 11.5, 1.1), (12, 8, 0.8)]:
        c.circle(x, y, r, crater)
        c.set(int(x), int(y + r - 0.5), rim)


def skin_eye(c, base):
    # The ball is the iris: a dark ring round the centre and a heavy lid with lashes on top.
    body(c, base)
    c.ring(CENTRE + 0.5, CENTRE + 0.5, 5.2, 4.2, mix(base, INK, 0.4))
    lid = mix(base, INK, 0.75)
    c.hline(4, 9, 1, lid)
    for x, y in [(2, 2), (3, 1), (10, 1), (11, 2), (4, 0), (9, 0), (6, 0)]:
        c.set(x, y, lid)


def skin_galaxy(c, base):
    body(c, base)
    band = shade(base, -0.25)
    for x in range(1, 13):
        y = 11 - (x * 8) // 12
        if not 3 <= x <= 10:
            c.set(x, y, band)
    for x, y in [(10, 3), (3, 10), (11, 10), (2, 7)]:
        c.set(x, y, WHITE)
    c.set(10, 2, shade(base, -0.5))
    c.set(9, 3, shade(base, -0.5))


SKINS = [("gem", skin_gem), ("planet", skin_planet), ("sun", skin_sun), ("shell", skin_shell),
         ("stripes", skin_stripes), ("orb", skin_orb), ("bubble", skin_bubble),
         ("sprinkles", skin_sprinkles), ("cookie", skin_cookie), ("moon", skin_moon),
         ("eye", skin_eye), ("galaxy", skin_galaxy)]


def skin(index):
    name, base, symbol = BALLS[index]
    c = Canvas(SIZE, SIZE)
    SKINS[index][1](c, base)
    badge(c, base)
    draw_symbol(c, base, symbol)
    return c


def add_to(sheet):
    for i, (name, base, symbol) in enumerate(BALLS):
        sheet.add("ball_%d" % i, ball(i), "plain ball of colour %d (%s, symbol %s)" % (i, name, symbol))
    for i, (name, base, symbol) in enumerate(BALLS):
        sheet.add("skin_%d" % i, skin(i), "skin of colour %d: %s (%s, symbol %s)" % (i, SKINS[i][0], name, symbol))
