"""Pictures of the level select, shop and level complete screens that the shared sheets lack."""
from canvas import Canvas, mix, WHITE
from palette import INK, GREY
import panels

PET_CELL_W, PET_CELL_H = 34, 40


def tall_cell(w, h, radius=4):
    """The light tile of the shop grids, as wide as a pet (32 pixels) plus its frame."""
    c = Canvas(w, h)
    c.round_rect(0, 0, w, h, radius, INK)
    c.round_rect(1, 1, w - 2, h - 2, radius - 1, mix(WHITE, GREY, 0.45))
    c.round_rect(1, 1, w - 2, h - 4, radius - 1, WHITE)
    c.round_rect(2, 2, w - 4, h - 7, radius - 2, mix(WHITE, GREY, 0.18))
    return c


def add_to(sheet):
    sheet.add("panel_wide", panels.panel(180, 228), "full-width menu panel: the pet shop's five pets a row")
    sheet.add("pet_cell", tall_cell(PET_CELL_W, PET_CELL_H),
              "pet shop cell (34 x 40): the pet 32 wide, its bottom 4 pixels above the cell's bottom; tinted green when chosen")
