"""The pause menu's own pictures: the long buttons of the main and settings menus."""
from palette import BLUE, BLUE_DARK, GOLD, GOLD_DARK, GREEN, GREEN_DARK
from panels import button

# Wide enough for an icon at the left and the longest label of the three languages beside it.
MENU_BUTTON_W, MENU_BUTTON_H = 128, 22


def add_to(sheet):
    sheet.add("button_menu", button(MENU_BUTTON_W, MENU_BUTTON_H, BLUE, BLUE_DARK),
              "long blue button of a menu: an icon 14 pixels from its left edge, the label beside it")
    sheet.add("button_menu_green", button(MENU_BUTTON_W, MENU_BUTTON_H, GREEN, GREEN_DARK),
              "long green button of a menu (back to the game, confirm)")
    sheet.add("button_menu_gold", button(MENU_BUTTON_W, MENU_BUTTON_H, GOLD, GOLD_DARK),
              "long gold button of a menu (rate the game)")
