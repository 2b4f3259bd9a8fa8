// The pause menu's first panel: level select, the ball skin and pet shops, settings, rating and
// sharing.
#pragma once

#include "engine/objects/Handle.h"
#include "engine/routines/Task.h"
#include "menus/MenuBase.h"

class MenuScreen;

// Set in the scene. A submenu left empty is not in the game yet: its button says so in the log.
class MainMenu final : public MenuBase {
public:
    static constexpr double RATE_US_DELAY_SECONDS = 0.2;

    MainMenu() = default;

    // The back key closes the whole pause menu.
    void OnEscapePressed() override;

    // Button handlers, each started without waiting. The submenus open with this menu as their
    // `last`: it fades out, the submenu fades in, and comes back when the submenu hides.
    engine::Task<> OnLevelSelect();
    engine::Task<> OnSkinSelect();
    engine::Task<> OnPetSelect();
    engine::Task<> OnSettingsMenu();
    // The game's page in the store, a moment after the click sound.
    engine::Task<> OnRateUs();

    engine::Handle<MenuScreen> menuScreen;
    engine::Handle<MenuBase> levelSelect;
    engine::Handle<MenuBase> skinSelect;
    engine::Handle<MenuBase> petSelect;
    engine::Handle<MenuBase> settingsMenu;

private:
    engine::Task<> OpenSubmenu(MenuBase* submenu, const char* name);
};
