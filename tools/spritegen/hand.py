"""The big pointing hand with its press frames and ripple, and the call button with its loading frames."""
import math

from canvas import Canvas, rgb, mix, with_alpha, WHITE
from palette import INK, GOLD, GOLD_DARK, GOLD_LIGHT, BLUE, BLUE_DARK

W, H = 24, 30
SKIN, SKIN_SHADE, SKIN_LIGHT = rgb("#ffd3ad"), rgb("#e6a47a"), rgb("#fff0e0")
CUFF, CUFF_DARK = BLUE, BLUE_DARK
FINGER_X = 10  # finger is pixels 10..14; its tip is the pivot


def hand(bend):
    """Hand pointing up; bend pixels of the finger fold away and the fist rises, the tip stays put."""
    c = Canvas(W, H)
    top, fist = 1, 11 - bend
    c.round_rect(FINGER_X, top, 5, fist - top + 4, 2.5, SKIN)
    c.vline(FINGER_X + 4, top + 2, fist + 1, SKIN_SHADE)
    c.rect(FINGER_X + 1, top + 1, 3, 2, SKIN_LIGHT)           # nail
    c.vline(FINGER_X + 1, top + 3, fist, SKIN_LIGHT)
    c.round_rect(7, fist, 12, 11, 4, SKIN)
    for k, y in enumerate((2.5, 5.5, 8.5)):                    # the curled fingers' knuckles
        c.circle(18.5 - (k % 2) * 0.5, fist + y, 2.2, SKIN)
    for y in (4, 7):
        c.hline(FINGER_X + 5, 19, fist + y, SKIN_SHADE)
    c.hline(FINGER_X + 5, 18, fist, SKIN_SHADE)
    c.ellipse(9.5, fist + 5.5, 3.4, 2.3, mix(SKIN, SKIN_LIGHT, 0.35))  # thumb across the palm
    c.set(12, fist + 6, SKIN_SHADE)
    c.hline(7, 12, fist + 8, SKIN_SHADE)
    c.hline(8, 18, fist + 10, SKIN_SHADE)
    cuff = fist + 11
    c.round_rect(8, cuff, 11, H - cuff - 1, 1.5, CUFF)
    c.hline(9, 17, cuff, mix(CUFF, WHITE, 0.45))
    c.hline(8, 18, H - 3, CUFF_DARK)
    c.outline(INK)
    return c


def ripple():
    c = Canvas(16, 16)
    c.ring(8, 8, 8, 6.5, with_alpha(WHITE, 200))
    c.ring(8, 8, 6.5, 5.5, with_alpha(WHITE, 90))
    return c


def call_button():
    """Round gold button with a question mark: calls the pet for help."""
    c = Canvas(24, 24)
    c.circle(12, 12, 12, INK)
    c.circle(12, 12.5, 11, GOLD_DARK)
    c.circle(12, 11.5, 10, GOLD)
    c.ellipse(8.5, 7, 4, 2.5, GOLD_LIGHT)
    mark = [".XXXX.", "XX..XX", "....XX", "...XX.", "..XX..", "..XX..", "......", "..XX..", "..XX.."]
    c.pattern(9, 7, mark, {"X": mix(GOLD_DARK, INK, 0.4)})
    c.pattern(9, 6, mark, {"X": WHITE})
    return c


def call_loading(step, steps=8):
    """Loading picture shown in the call button's place: dots around a ring, one of them bright."""
    c = Canvas(24, 24)
    c.circle(12, 12, 12, with_alpha(INK, 160))
    for k in range(steps):
        a = 2 * math.pi * k / steps - math.pi / 2
        x, y = round(12 + 7 * math.cos(a), 2), round(12 + 7 * math.sin(a), 2)
        age = (step - k) % steps
        colour = GOLD_LIGHT if age == 0 else (GOLD if age < 3 else mix(GOLD_DARK, INK, 0.5))
        c.circle(x, y, 2.2 if age == 0 else 1.7, colour)
    return c


def add_to(sheet):
    pivot = ((FINGER_X + 2) / W, 1.0 - 1 / H)  # on the pixel grid: the tip's middle pixel
    sheet.add("hand_0", hand(0), "pointing hand at rest; pivot is the fingertip", pivot)
    sheet.add("hand_1", hand(1), "pointing hand starting to press", pivot)
    sheet.add("hand_2", hand(3), "pointing hand pressed", pivot)
    sheet.add("hand_3", hand(1), "pointing hand releasing", pivot)
    sheet.add("ripple", ripple(), "ripple under the fingertip at the end of a press (scale and fade it)")
    sheet.add("call_button", call_button(), "call button: asks the pet for help")
    for k in range(8):
        sheet.add("call_load_%d" % k, call_loading(k), "call button loading frame %d of 8 (0.25 s each)" % k)
