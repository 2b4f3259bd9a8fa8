"""Buttons, panels, the speech bubble, grid cells, the toggle, the top bar, the house banner and the backdrop."""
from canvas import Canvas, mix, with_alpha, WHITE
from palette import (INK, PANEL, PANEL_LIGHT, PANEL_DARK, CREAM, CREAM_SHADE, GOLD, GOLD_DARK,
                     GREEN, GREEN_DARK, RED, RED_DARK, BLUE, BLUE_DARK, GREY, GREY_DARK,
                     BACKDROP, BACKDROP_LIGHT, BALLS)
import icons
import pets


def button(w, h, fill, dark, radius=5):
    """Raised button: light top edge, darker lip at the bottom; icons and labels go on top."""
    c = Canvas(w, h)
    c.round_rect(0, 0, w, h, radius, INK)
    c.round_rect(1, 1, w - 2, h - 2, radius - 1, dark)
    c.round_rect(1, 1, w - 2, h - 4, radius - 1, fill)
    c.hline(radius, w - radius - 1, 2, mix(fill, WHITE, 0.45))
    return c


def round_button(size, fill, dark):
    c = Canvas(size, size)
    r = size / 2.0
    c.circle(r, r, r, INK)
    c.circle(r, r, r - 1, dark)
    c.circle(r, r - 1, r - 1.5, fill)
    c.ellipse(r - r * 0.35, r - r * 0.55, r * 0.35, r * 0.18, mix(fill, WHITE, 0.45))
    return c


def panel(w, h):
    """Menu panel: dark blue body, light frame, a lighter header band for the title."""
    c = Canvas(w, h)
    c.round_rect(0, 0, w, h, 8, INK)
    c.round_rect(1, 1, w - 2, h - 2, 7, PANEL_LIGHT)
    c.round_rect(3, 3, w - 6, h - 6, 5, PANEL)
    c.round_rect(3, 3, w - 6, 20, 5, mix(PANEL, PANEL_LIGHT, 0.5))
    c.hline(8, w - 9, 23, PANEL_DARK)
    c.hline(8, w - 9, 2, mix(PANEL_LIGHT, WHITE, 0.35))
    return c


def bubble(w, h):
    c = Canvas(w, h)
    c.round_rect(0, 0, w, h, 7, INK)
    c.round_rect(1, 1, w - 2, h - 2, 6, CREAM_SHADE)
    c.round_rect(1, 1, w - 2, h - 3, 6, CREAM)
    return c


def bubble_tail():
    """Pointer under the bubble towards the pet (bottom left); overlaps the bubble's bottom edge by 2."""
    c = Canvas(10, 8)
    c.pattern(0, 0, ["XXXXXXXXXX", "XccccccccX", ".XcccccXX.", ".XccccX...", "..XccX....",
                     "..XcX.....", "..XX......", "..X......."], {"X": INK, "c": CREAM})
    return c


def cell(size, radius=4):
    """Neutral light tile; code tints it (green for the next level or the chosen item)."""
    c = Canvas(size, size)
    c.round_rect(0, 0, size, size, radius, INK)
    c.round_rect(1, 1, size - 2, size - 2, radius - 1, mix(WHITE, GREY, 0.45))
    c.round_rect(1, 1, size - 2, size - 4, radius - 1, WHITE)
    c.round_rect(3, 3, size - 6, size - 8, radius - 2, mix(WHITE, GREY, 0.18))
    return c


def switch(on):
    c = Canvas(30, 16)
    fill, dark = (GREEN, GREEN_DARK) if on else (GREY, GREY_DARK)
    c.round_rect(0, 0, 30, 16, 8, INK)
    c.round_rect(1, 1, 28, 14, 7, dark)
    c.round_rect(2, 2, 26, 11, 6, fill)
    return c


def knob():
    c = Canvas(12, 12)
    c.circle(6, 6, 6, INK)
    c.circle(6, 6, 5, CREAM_SHADE)
    c.circle(6, 5.5, 4.5, WHITE)
    return c


def top_bar():
    c = Canvas(180, 24)
    c.rect(0, 0, 180, 22, with_alpha(PANEL_DARK, 235))
    c.hline(0, 179, 22, PANEL_LIGHT)
    c.hline(0, 179, 23, INK)
    return c


def counter_back():
    """Dark pill behind the coin counter of the top bar; the coin sits at its left end.

    Wide enough for the largest total a save holds (2147483647, ten digits at the counter's size)."""
    c = Canvas(78, 16)
    c.round_rect(0, 0, 78, 16, 8, INK)
    c.round_rect(1, 1, 76, 14, 7, with_alpha(PANEL_DARK, 255))
    c.hline(7, 70, 13, PANEL)
    return c


def count_badge():
    """Small round badge for a number on a button (the undos left)."""
    c = Canvas(11, 11)
    c.circle(5.5, 5.5, 5.5, INK)
    c.circle(5.5, 5.5, 4.5, RED_DARK)
    c.circle(5.5, 5.0, 4.0, RED)
    return c


def notice():
    """Strip behind the "no more moves" notice."""
    c = Canvas(150, 22)
    c.round_rect(0, 0, 150, 22, 6, INK)
    c.round_rect(1, 1, 148, 20, 5, RED_DARK)
    c.round_rect(1, 1, 148, 18, 5, RED)
    return c


def mini_ball(c, cx, cy, r, base):
    """A ball too small for its symbol, for emblems and adverts."""
    c.circle(cx, cy, r, mix(base, INK, 0.45))
    c.circle(cx - 0.3, cy - 0.3, r * 0.8, base)
    c.set(int(cx - r * 0.35), int(cy - r * 0.45), mix(base, WHITE, 0.7))


def banner():
    """Our own advert for the banner slot: a tiny board, the star pet and a play button; no text."""
    c = Canvas(180, 28)
    c.rect(0, 0, 180, 28, INK)
    c.rect(1, 1, 178, 26, mix(BACKDROP_LIGHT, BLUE_DARK, 0.35))
    for k in range(10):
        c.set(12 + k * 17, 3 + (k * 7) % 20, with_alpha(WHITE, 120))
    mini = [[0, 0, 1], [1, 2, 2], [2, 1, 0]]
    for t, stack in enumerate(mini):
        x = 8 + t * 13
        c.round_rect(x, 4, 11, 21, 4, with_alpha(WHITE, 90))
        c.round_rect(x + 1, 5, 9, 19, 3, with_alpha(BACKDROP, 200))
        for k, colour in enumerate(stack):
            base = BALLS[colour][1]
            mini_ball(c, x + 5.5, 19.5 - k * 6, 3.0, base)
    face = icons.star(24, True)
    pets.eye(face, 8, 9, "happy", pets.EYE_INK)
    pets.eye(face, 14, 9, "happy", pets.EYE_INK)
    pets.smile(face, 12, 14, "idle")
    c.blit(face, 56, 2)
    for k in range(3):
        c.blit(icons.star(12, True), 90 + k * 13, 8)
    c.blit(round_button(22, GREEN, GREEN_DARK), 150, 3)
    c.blit(icons.glyph("next", WHITE), 153, 5)
    return c


def progress(fill):
    """Loading bar: the empty track, and the fill to be cut or scaled to the progress."""
    c = Canvas(120, 10)
    if fill:
        c.round_rect(0, 0, 120, 10, 4, GREEN_DARK)
        c.round_rect(0, 0, 120, 8, 4, GREEN)
        c.hline(3, 116, 1, mix(GREEN, WHITE, 0.5))
    else:
        c.round_rect(0, 0, 120, 10, 4, INK)
        c.round_rect(1, 1, 118, 8, 3, PANEL_DARK)
    return c


def logo():
    """Game emblem for the loading screen: a tube of sorted balls and the star pet on a tile."""
    c = Canvas(64, 64)
    c.round_rect(0, 0, 64, 64, 12, INK)
    c.round_rect(1, 1, 62, 62, 11, PANEL_LIGHT)
    c.round_rect(3, 3, 58, 58, 9, PANEL)
    for t, colour in enumerate([0, 2]):
        x = 8 + t * 13
        c.round_rect(x, 12, 11, 44, 5, with_alpha(WHITE, 110))
        c.round_rect(x + 1, 13, 9, 42, 4, PANEL_DARK)
        base = BALLS[colour][1]
        for k in range(4):
            mini_ball(c, x + 5.5, 49.5 - k * 9, 4.3, base)
    c.blit(pets.frame(0, "happy"), 31, 28)
    return c


def backdrop():
    """Full-view backdrop: a soft vertical gradient with faint bubbles, darker at the bottom."""
    c = Canvas(180, 320)
    for y in range(320):
        row = mix(BACKDROP_LIGHT, BACKDROP, min(1.0, y / 220.0))
        for x in range(180):
            c.px[y * 180 + x] = row
    seed = 12345
    for _ in range(26):  # fixed generator: the same bubbles on every run
        seed = (seed * 1103515245 + 12345) % 2147483648
        x = seed % 180
        seed = (seed * 1103515245 + 12345) % 2147483648
        y = seed % 300
        seed = (seed * 1103515245 + 12345) % 2147483648
        r = 1.5 + (seed % 4)
        c.ring(x + 0.5, y + 0.5, r, r - 1, with_alpha(WHITE, 14))
    return c


def add_to(sheet):
    sheet.add("button_round", round_button(22, BLUE, BLUE_DARK), "round blue button under an icon")
    sheet.add("button_round_green", round_button(22, GREEN, GREEN_DARK), "round green button (next, play)")
    sheet.add("button_round_red", round_button(22, RED, RED_DARK), "round red button (close)")
    sheet.add("button_round_gold", round_button(22, GOLD, GOLD_DARK), "round gold button (coins, rate)")
    sheet.add("button_wide", button(80, 22, BLUE, BLUE_DARK), "wide blue button with a label (menus)")
    sheet.add("button_wide_green", button(80, 22, GREEN, GREEN_DARK), "wide green button (next, yes, buy)")
    sheet.add("button_wide_gold", button(80, 22, GOLD, GOLD_DARK), "wide gold button (pay with coins)")
    sheet.add("button_wide_red", button(80, 22, RED, RED_DARK), "wide red button (never, cancel)")
    sheet.add("button_small", button(40, 18, BLUE, BLUE_DARK, 4), "small blue button (later, arrows)")
    sheet.add("panel", panel(164, 228), "menu panel: main menu, level select, shops, settings")
    sheet.add("panel_small", panel(148, 104), "small panel: buy moves, rate us, level complete")
    sheet.add("bubble", bubble(116, 40), "speech bubble body of the pet")
    sheet.add("bubble_tail", bubble_tail(), "speech bubble pointer towards the pet", pivot=(0.5, 1.0))
    sheet.add("level_cell", cell(28), "level-select cell (tinted green for the next level)")
    sheet.add("shop_cell", cell(36), "shop grid cell (tinted green when chosen)")
    sheet.add("switch_off", switch(False), "double-coins toggle, off")
    sheet.add("switch_on", switch(True), "double-coins toggle, on")
    sheet.add("switch_knob", knob(), "knob of the toggle: its centre 7 pixels left (off) or right (on) of the toggle's centre")
    sheet.add("top_bar", top_bar(), "top bar strip behind the level buttons and coin counter", pivot=(0.5, 1.0))
    sheet.add("notice", notice(), "strip behind the no-more-moves notice")
    sheet.add("counter_back", counter_back(), "pill behind the top bar's coin counter")
    sheet.add("count_badge", count_badge(), "badge for the number of undos left, on the undo button's corner")
    sheet.add("banner_house", banner(), "our own banner advert (180 x 28) for the bottom slot", pivot=(0.5, 0.0))
    sheet.add("progress_back", progress(False), "loading bar track (loading scene)")
    sheet.add("progress_fill", progress(True), "loading bar fill, cut or scaled to the progress from its left")
    sheet.add("logo", logo(), "game emblem (loading scene, window icon)")


def add_backdrop(sheet):
    sheet.add("backdrop", backdrop(), "full-view backdrop behind the board (180 x 320)")
