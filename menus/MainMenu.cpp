// The main menu's buttons: the submenus it leads to, the store page, and the back key.
#include "menus/MainMenu.h"

#include <string>

#include "audio/Sfx.h"
#include "core/Log.h"
#include "engine/routines/Forget.h"
#include "engine/routines/Waits.h"
#include "menus/MenuScreen.h"
#include "monetisation/StorePage.h"

// Each handler plays the click first, then acts. The four submenu buttons share OpenSubmenu, which
// hands over this menu as the one to return to, so the submenu's Show hides it first and its Hide
// shows it again. The back key instead hides the surrounding MenuScreen.
void MainMenu::OnEscapePressed() {
    PlaySfx("click", "sfx");
    if (MenuScreen* screen = menuScreen.Get()) engine::Forget(screen->Hide(false));
}

engine::Task<> MainMenu::OpenSubmenu(MenuBase* submenu, const char* name) {
    PlaySfx("click", "sfx");
    // An empty handle ends here, before Show could hide this menu, so the player stays where they
    // were.
    if (!submenu) {
        Log::Info(std::string("MainMenu: ") + name + " is not in the game yet");
        co_return;
    }
    co_await submenu->Show(this, false);
}

engine::Task<> MainMenu::OnLevelSelect() {
    return OpenSubmenu(levelSelect.Get(), "level select");
}

engine::Task<> MainMenu::OnSkinSelect() {
    return OpenSubmenu(skinSelect.Get(), "the ball skin shop");
}

engine::Task<> MainMenu::OnPetSelect() {
    return OpenSubmenu(petSelect.Get(), "the pet shop");
}

engine::Task<> MainMenu::OnSettingsMenu() {
    return OpenSubmenu(settingsMenu.Get(), "settings");
}

engine::Task<> MainMenu::OnRateUs() {
    PlaySfx("click", "sfx");
    co_await engine::WaitForSeconds(RATE_US_DELAY_SECONDS);
    StorePage::Open();
}
