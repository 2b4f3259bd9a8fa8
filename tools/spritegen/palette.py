"""The game's colours: the twelve ball colours, the interface palette and the backdrop."""
from canvas import rgb, mix, BLACK, WHITE


def lightness(c):
    """CIE L* of an sRGB colour (0 black to 100 white); the ball colours are spaced on it."""
    def linear(v):
        v /= 255.0
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    y = 0.2126 * linear(c[0]) + 0.7152 * linear(c[1]) + 0.0722 * linear(c[2])
    f = y ** (1.0 / 3.0) if y > 0.008856 else 7.787 * y + 16.0 / 116.0
    return 116.0 * f - 16.0


# Ball colours by colour index. Each sits on its own lightness step (about six L* apart), so the
# colours stay apart for every kind of colour blindness, and each carries its own symbol too.
# The first levels use the first indexes, so those are the most unlike hues.
BALLS = [
    ("red", rgb("#b81b29"), "dot"),
    ("blue", rgb("#2b66dd"), "ring"),
    ("yellow", rgb("#f9e13e"), "plus"),
    ("green", rgb("#3bb049"), "bar"),
    ("orange", rgb("#ffa933"), "cross"),
    ("purple", rgb("#652cb0"), "triangle"),
    ("sky", rgb("#80d8ff"), "square"),
    ("pink", rgb("#ee4d9e"), "diamond"),
    ("brown", rgb("#a67039"), "heart"),
    ("white", rgb("#f5f2ea"), "column"),
    ("teal", rgb("#23beb0"), "chevron"),
    ("navy", rgb("#29329c"), "dots"),
]

# Backdrop behind the board: a dark blue-violet, darker than every ball (L* about 11).
BACKDROP = rgb("#161a30")
BACKDROP_LIGHT = rgb("#232a4a")

# Interface palette: friendly warm accents on cool, dark panels.
INK = rgb("#0e1022")          # outlines of every drawing
PANEL = rgb("#2c3560")        # menu panels
PANEL_LIGHT = rgb("#3d4a80")
PANEL_DARK = rgb("#1e2547")
CREAM = rgb("#fff6e0")        # speech bubble, light text surfaces
CREAM_SHADE = rgb("#e8d9b8")
GOLD = rgb("#ffc531")         # coins and stars
GOLD_LIGHT = rgb("#fff08a")
GOLD_DARK = rgb("#c9801a")
GREEN = rgb("#4fd16a")        # confirm buttons, completed mark
GREEN_DARK = rgb("#23894a")
RED = rgb("#f0504a")          # refusal mark, close
RED_DARK = rgb("#a82433")
BLUE = rgb("#4aa8ff")         # neutral buttons
BLUE_DARK = rgb("#2a62c4")
GREY = rgb("#8a90b0")         # locked and empty things
GREY_DARK = rgb("#555b7c")
GLASS = rgb("#bfe6ff")


# For the screens' texts and tints, listed in SPRITES.md.
INTERFACE = [
    ("ink", INK, "outlines; text on cream, white and gold surfaces"),
    ("panel", PANEL, "menu panels"),
    ("panel light", PANEL_LIGHT, "panel frames"),
    ("cream", CREAM, "speech bubble; text on panels and blue buttons"),
    ("gold", GOLD, "coins, stars, coin counter text; highlighted words in the bubble"),
    ("green", GREEN, "confirm buttons, completed mark"),
    ("red", RED, "refusal mark, close buttons, no-more-moves notice"),
    ("blue", BLUE, "neutral buttons"),
    ("grey", GREY, "locked and unlit things"),
]


def shade(c, t):
    """Darker (t > 0) or lighter (t < 0) variant of a colour."""
    return mix(c, BLACK, t) if t >= 0 else mix(c, WHITE, -t)
