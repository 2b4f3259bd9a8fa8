"""Ball pictures: one plain ball and one decorative skin per colour, each with its colour's symbol."""
from canvas import Canvas, mix, rgb, WHITE
from palette import BALLS, INK, GOLD_DARK, lightness, shade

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


def _ring(x, y):
    """The planet's ring: a flat ellipse band round the body, its front passing under the symbol."""
    outer = ((x - CENTRE) / 7.0) ** 2 + ((y - 9.5) / 2.6) ** 2 <= 1.0
    inner = ((x - CENTRE) / 5.6) ** 2 + ((y - 9.2) / 1.3) ** 2 <= 1.0
    return outer and not inner


def skin_planet(c, base):
    c.shape(lambda x, y: _ring(x, y) and y < 9.5, shade(base, 0.35))
    body(c, base, 5.5)


def planet_front(c, base):
    c.shape(lambda x, y: _ring(x, y) and y >= 9.5, shade(base, -0.2))
    c.shape(lambda x, y: _ring(x, y) and y >= 11.2, mix(base, INK, 0.45))


def skin_sun(c, base):
    rays = mix(base, GOLD_DARK, 0.6)
    for x, y, w, h in [(6, 0, 2, 2), (6, 12, 2, 2), (0, 6, 2, 2), (12, 6, 2, 2)]:
        c.rect(x, y, w, h, rays)
    for x, y in [(2, 2), (11, 2), (2, 11), (11, 11), (3, 2), (2, 3), (10, 2), (11, 3),
                 (2, 10), (3, 11), (11, 10), (10, 11)]:
        c.set(x, y, rays)
    body(c, base, 4.8)


def skin_shell(c, base):
    # A shell of plates: a dark seam ring round the centre plate and seams out to the rim.
    body(c, base)
    seam = mix(base, INK, 0.6)
    c.ring(CENTRE + 0.5, CENTRE + 0.5, 5.0, 4.0, seam)
    for x0, y0, x1, y1 in [(7, 2, 7, 0), (3, 4, 1, 3), (11, 4, 13, 3), (3, 10, 1, 11), (11, 10, 13, 11),
                           (7, 12, 7, 13)]:
        c.line(x0, y0, x1, y1, seam)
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
    # A glowing crystal orb: bright rim light instead of a shadow, sparkles inside.
    c.circle(CENTRE, CENTRE, 7, mix(base, INK, 0.6))
    c.circle(CENTRE, CENTRE, 6, shade(base, -0.35))
    c.circle(CENTRE - 0.4, CENTRE - 0.4, 5.2, shade(base, 0.3))
    c.circle(CENTRE - 0.8, CENTRE - 0.8, 4.4, base)
    for x, y in [(10, 3), (3, 10)]:
        c.set(x, y, WHITE)
    for x, y in [(10, 2), (9, 3), (11, 3), (10, 4)]:
        c.set(x, y, shade(base, -0.5))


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
    crater, rim = shade(base, 0.3), shade(base, 0.5)
    for x, y, r in [(10.5, 3.5, 1.8), (3, 9.5, 1.8), (9.5, 11.5, 1.3), (12, 7.5, 1.0)]:
        c.circle(x, y, r, crater)
        c.set(int(x - 0.5), int(y - r + 0.5), rim)


def skin_eye(c, base):
    # The ball is the iris: a dark ring round the centre and a heavy lid with lashes on top.
    body(c, base)
    c.ring(CENTRE + 0.5, CENTRE + 0.5, 5.2, 4.2, mix(base, INK, 0.4))
    lid = mix(base, INK, 0.75)
    c.hline(4, 9, 1, lid)
    for x, y in [(2, 2), (3, 1), (10, 1), (11, 2), (4, 0), (9, 0), (6, 0)]:
        c.set(x, y, lid)


def skin_galaxy(c, base):
    # Night sky: a pale band of stars sweeps across behind the symbol.
    body(c, base)
    band = shade(base, -0.45)
    c.shape(lambda x, y: abs((x - CENTRE) + (y - CENTRE)) < 1.6 and (x - CENTRE) ** 2 + (y - CENTRE) ** 2 < 36,
            band)
    for x, y in [(10, 3), (3, 10), (11, 9), (2, 6), (6, 12), (8, 1)]:
        c.set(x, y, WHITE)


# (name, decoration, decoration drawn after the symbol's backing disc or None), by colour index.
SKINS = [("gem", skin_gem, None), ("planet", skin_planet, planet_front), ("sun", skin_sun, None),
         ("shell", skin_shell, None), ("stripes", skin_stripes, None), ("orb", skin_orb, None),
         ("bubble", skin_bubble, None), ("sprinkles", skin_sprinkles, None), ("cookie", skin_cookie, None),
         ("moon", skin_moon, None), ("eye", skin_eye, None), ("galaxy", skin_galaxy, None)]


def skin(index):
    name, base, symbol = BALLS[index]
    c = Canvas(SIZE, SIZE)
    _, decoration, front = SKINS[index]
    decoration(c, base)
    badge(c, base)
    if front:
        front(c, base)
    draw_symbol(c, base, symbol)
    return c


def add_to(sheet):
    for i, (name, base, symbol) in enumerate(BALLS):
        sheet.add("ball_%d" % i, ball(i), "plain ball of colour %d (%s, symbol %s)" % (i, name, symbol))
    for i, (name, base, symbol) in enumerate(BALLS):
        sheet.add("skin_%d" % i, skin(i), "skin of colour %d: %s (%s, symbol %s)" % (i, SKINS[i][0], name, symbol))
