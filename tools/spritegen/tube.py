"""The glass tube in two layers (behind and in front of its balls) and its completed and refused marks."""
from canvas import Canvas, mix, with_alpha, WHITE
from palette import INK, GLASS, GREEN, GREEN_DARK, RED, RED_DARK

W, H = 20, 64          # 1.25 x 4 units; pivot at the centre, which is also the tube's centre mark
INNER_LEFT, INNER_RIGHT = 2, 17
LIP_ROWS = 3
BOTTOM_RADIUS = 8.0
CLEAR_GLASS = with_alpha(GLASS, 40)

# Ball centres in pixels from the tube's top-left; the tube documents them in units from its pivot.
SLOT_CENTRES_PX = [(10, 55), (10, 41), (10, 27), (10, 13)]
BALL_OUT_CENTRE_PX = (10, -8)


def _inside_body(x, y, shrink=0.0):
    """Inside the tube's U shape: straight walls and a round bottom."""
    left, right = 1 + shrink, W - 1 - shrink
    if not (left <= x < right) or y < LIP_ROWS:
        return False
    cy = H - BOTTOM_RADIUS
    if y <= cy:
        return True
    r = (right - left) / 2.0
    cx = W / 2.0
    return ((x - cx) / r) ** 2 + ((y - cy) / (H - shrink - cy)) ** 2 <= 1.0


def back():
    c = Canvas(W, H)
    # Light walls read as glass against the dark backdrop; the inside is only faintly tinted.
    c.shape(lambda x, y: _inside_body(x, y), with_alpha(GLASS, 150))
    c.shape(lambda x, y: _inside_body(x, y, 1.0), CLEAR_GLASS, replace=True)
    # A fainter band inside the right wall gives the glass its roundness.
    for y in range(LIP_ROWS + 1, H - 5):
        c.set(INNER_RIGHT, y, with_alpha(GLASS, 70))
    draw_lip(c)
    return c


def draw_lip(c):
    """The rim, in both layers so that a ball dropping in passes behind it."""
    c.rect(0, 0, W, LIP_ROWS + 1, INK)
    c.rect(1, 1, W - 2, LIP_ROWS - 1, with_alpha(mix(GLASS, WHITE, 0.3), 230))
    c.hline(2, W - 3, 1, WHITE)


def front():
    """Glass glints drawn over the balls (a higher drawing order than the balls in the tube)."""
    c = Canvas(W, H)
    glint = with_alpha(WHITE, 110)
    for y in range(LIP_ROWS + 3, H - 10):
        c.set(4, y, glint)
    for y in range(LIP_ROWS + 3, LIP_ROWS + 9):
        c.set(5, y, with_alpha(WHITE, 70))
    for y in range(H - 18, H - 10):
        c.set(15, y, with_alpha(WHITE, 80))
    draw_lip(c)
    return c


def whole():
    c = back()
    c.blit(front(), 0, 0)
    return c


def badge(fill, dark, pattern):
    c = Canvas(12, 12)
    c.circle(6, 6, 6, INK)
    c.circle(6, 6, 5, dark)
    c.circle(6, 5.5, 4.5, fill)
    c.pattern(2, 2, pattern, {"X": WHITE})
    return c


def ok_mark():
    return badge(GREEN, GREEN_DARK, ["........",
                                     ".......X",
                                     "......XX",
                                     ".X...XX.",
                                     "XXX.XX..",
                                     ".XXXX...",
                                     "..XX....",
                                     "........"])


def x_mark():
    return badge(RED, RED_DARK, ["........",
                                 ".XX..XX.",
                                 "..XXXX..",
                                 "...XX...",
                                 "..XXXX..",
                                 ".XX..XX.",
                                 "........",
                                 "........"])


def add_to(sheet):
    sheet.add("tube_back", back(), "tube glass behind its balls (draw below the balls)")
    sheet.add("tube_front", front(), "tube glints and lip over its balls (draw above balls in the tube, "
              "below a flying ball)")
    sheet.add("tube", whole(), "whole tube in one picture (previews, shops, tests)")
    sheet.add("tube_ok", ok_mark(), "completed-tube mark, shown over the tube's lip")
    sheet.add("tube_x", x_mark(), "refused-move mark, shown over the tube's lip")
