// Builds the pause menu over the board (its dim, the main menu and the settings) and opens its
// screens for --open.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/routines/Task.h"

class MainMenu;
class MenuBase;
class MenuScreen;
class SettingsMenu;
class UITopBar;

class MenusBuilder final {
public:
    MenusBuilder() = delete;

    // Between the HUD's canvas and the top bar's (see HudBuilder).
    static constexpr int MENU_CANVAS_ORDER = 20;
    // Where every menu's panel stands on the canvas, so that the panel and its title row stay
    // put from one menu to the next.
    static constexpr engine::Vector2 PANEL_AT{0, 0};

    struct Menus {
        MenuScreen* screen = nullptr;
        MainMenu* mainMenu = nullptr;
        SettingsMenu* settings = nullptr;
    };

    // In the main scene's builder, after the top bar, whose menu button opens and closes it.
    // Further menus join as later child objects of `screen` (the main menu stays the first),
    // and the main menu's fields name the ones its buttons open.
    static Menus Build(UITopBar& topBar);

    // Openers for --open "menu" and "settings": the taps a player makes, ending once the screen
    // has faded in.
    static engine::Task<bool> OpenMenu();
    static engine::Task<bool> OpenSettings();
    // Opens the pause menu, taps the main menu's button of that name and waits for `submenu`.
    static engine::Task<bool> OpenSubmenu(const char* buttonName, const MenuBase* submenu);
};
