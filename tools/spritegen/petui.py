"""The pet's own interface pictures: the bubble's side pointer, the call button's ripple and the
offer and rate-us panels."""
from canvas import Canvas, mix, with_alpha, WHITE
from panels import bubble
from palette import INK, CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, PANEL, PANEL_LIGHT, PANEL_DARK, GREEN, GREEN_DARK


def bubble_tail_left():
    """Pointer on the bubble's left edge towards the pet; overlaps the bubble's edge by 2."""
    c = Canvas(8, 10)
    c.pattern(0, 0, ["......XX", "....XXcX", "..XXcccX", "XXccccc.", "Xcccccc.",
                     ".XXcccc.", "...XXcc.", ".....XcX", "......XX", "........"],
              {"X": INK, "c": CREAM})
    return c


def call_ripple():
    """Soft gold ring that pulses behind the call button."""
    c = Canvas(32, 32)
    c.ring(15.5, 15.5, 15.5, 12.5, with_alpha(GOLD, 150))
    c.ring(15.5, 15.5, 12.5, 11.5, with_alpha(GOLD_LIGHT, 90))
    return c


def offer_panel(w, h, band, band_dark):
    """Panel of the pet's screens: the menu panel's body with a coloured title band."""
    c = Canvas(w, h)
    c.round_rect(0, 0, w, h, 8, INK)
    c.round_rect(1, 1, w - 2, h - 2, 7, PANEL_LIGHT)
    c.round_rect(3, 3, w - 6, h - 6, 5, PANEL)
    c.round_rect(3, 3, w - 6, 22, 5, band_dark)
    c.round_rect(3, 3, w - 6, 20, 5, band)
    c.hline(8, w - 9, 4, mix(band, WHITE, 0.45))
    c.hline(8, w - 9, 25, PANEL_DARK)
    return c


# Widths of the bubble's body, so that a short message gets a short bubble without stretching
# the pixel corners; the widest is the panels sheet's bubble.
BUBBLE_WIDTHS = list(range(36, 117, 8))
BUBBLE_HEIGHT = 40


def add_to(sheet):
    for w in BUBBLE_WIDTHS:
        sheet.add("bubble_%d" % w, bubble(w, BUBBLE_HEIGHT),
                  "speech bubble body %d pixels wide; text 6 pixels inside its edge" % w)
    sheet.add("bubble_tail_left", bubble_tail_left(),
              "bubble pointer on its left edge towards the pet; pivot is its tip", (0.0, 0.6))
    sheet.add("call_ripple", call_ripple(), "ring pulsing behind the call button (scale it)")
    sheet.add("panel_buy_moves", offer_panel(148, 104, GOLD, GOLD_DARK),
              "buy-moves screen: gold title band for \"{0} Movimentos\", coin and video buttons below")
    sheet.add("panel_rate_us", offer_panel(148, 104, GREEN, GREEN_DARK),
              "rate-us prompt: green title band for the question, three answer buttons below")
