// The pause menu's scene objects: the dim over the board, the main menu's buttons, the settings
// panel with its language arrows and sound switch.
#include "scenes/MenusBuilder.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/routines/Forget.h"
#include "engine/routines/Waits.h"
#include "menus/MainMenu.h"
#include "menus/MenuScreen.h"
#include "menus/SettingsMenu.h"
#include "monetisation/ShareButton.h"
#include "play/UITopBar.h"
#include "scenes/PlayerTap.h"
#include "scenes/SceneColors.h"
#include "scenes/UiParts.h"

namespace {

constexpr engine::Vector2 TOP{0.5f, 1};
constexpr engine::Vector2 MIDDLE{0.5f, 0.5f};
constexpr engine::Vector2 LEFT{0, 0.5f};
constexpr engine::Color DIM{SceneColors::INK.r, SceneColors::INK.g, SceneColors::INK.b, 0.75f};

// The panel's header band, where its title goes, and the rows of buttons under it.
constexpr float TITLE_Y = -3;
constexpr float TITLE_HEIGHT = 20;
constexpr float FIRST_ROW_Y = -38;
constexpr float ROW_STEP = 30;
constexpr float LAST_ROW_Y = -198;
constexpr float LABEL_SIZE = 9;

float Row(int i) {
    return FIRST_ROW_Y - ROW_STEP * static_cast<float>(i);
}

// A menu panel: the picture under the menu component, taking the pointer so that a tap beside
// its buttons does nothing to the board.
engine::GameObject* Panel(engine::GameObject* parent, const char* name, const char* title) {
    engine::GameObject* o =
        &UiParts::Picture(parent, name, "panels", "panel", MenusBuilder::PANEL_AT)->GetGameObject();
    auto* header = UiParts::Anchored(o, "Title", TOP, TOP, {0, TITLE_Y}, {150, TITLE_HEIGHT});
    UiParts::Text(&header->GetGameObject(), title, 11, SceneColors::GOLD);
    return o;
}

// A long menu button: its icon near the left edge, its label centred in the rest.
engine::ui::Button* MenuButton(engine::GameObject* panel, const char* name, const char* sprite,
                               const char* icon, const char* label, float y,
                               std::function<void()> onClick = nullptr) {
    engine::ui::Button* button = UiParts::ButtonAt(panel, name, "menus", sprite, TOP, {0, y});
    UiParts::IconAt(&button->GetGameObject(), "Icon", "ui", icon, LEFT, {14, 1});
    auto* text = UiParts::Element(&button->GetGameObject(), "Label", {11, 1}, {100, 20});
    // Cream reads on blue, ink on gold.
    const engine::Color textColor =
        std::string_view(sprite).ends_with("gold") ? SceneColors::INK : SceneColors::CREAM;
    UiParts::Text(&text->GetGameObject(), label, LABEL_SIZE, textColor);
    if (onClick) button->onClick.Add(std::move(onClick));
    return button;
}

MainMenu* BuildMainMenu(engine::GameObject* screen, MenuScreen& menuScreen) {
    engine::GameObject* panel = Panel(screen, "MainMenu", "Menu");
    auto* menu = panel->AddComponent<MainMenu>();
    menu->menuScreen = &menuScreen;
    MenuButton(panel, "LevelSelect", "button_menu", "icon_levels", "Níveis", Row(0),
               [menu] { engine::Forget(menu->OnLevelSelect()); });
    MenuButton(panel, "SkinSelect", "button_menu", "icon_skins", "Bolas", Row(1),
               [menu] { engine::Forget(menu->OnSkinSelect()); });
    MenuButton(panel, "PetSelect", "button_menu", "icon_pets", "Mascotes", Row(2),
               [menu] { engine::Forget(menu->OnPetSelect()); });
    MenuButton(panel, "Settings", "button_menu", "icon_settings", "Configurações", Row(3),
               [menu] { engine::Forget(menu->OnSettingsMenu()); });
    MenuButton(panel, "RateUs", "button_menu_gold", "icon_rate", "Avaliar", Row(4),
               [menu] { engine::Forget(menu->OnRateUs()); });
    engine::ui::Button* share =
        MenuButton(panel, "Share", "button_menu", "icon_share", "Compartilhar", Row(5));
    share->GetGameObject().AddComponent<ShareButton>();
    return menu;
}

SettingsMenu* BuildSettings(engine::GameObject* screen) {
    engine::GameObject* panel = Panel(screen, "Settings", "Configurações");
    auto* settings = panel->AddComponent<SettingsMenu>();

    auto* caption = UiParts::Anchored(panel, "Language", TOP, TOP, {0, -34}, {150, 14});
    UiParts::Text(&caption->GetGameObject(), "Idioma", LABEL_SIZE, SceneColors::CREAM);

    // Round arrows at the panel's edges leave the name the room of the longest one.
    engine::ui::Button* back =
        UiParts::ButtonAt(panel, "Previous", "panels", "button_round", TOP, {-66, -62});
    UiParts::IconAt(&back->GetGameObject(), "Icon", "ui", "icon_left", MIDDLE, {0, 1});
    back->onClick.Add([settings] { settings->DecLanguage(); });
    engine::ui::Button* forward =
        UiParts::ButtonAt(panel, "Next", "panels", "button_round", TOP, {66, -62});
    UiParts::IconAt(&forward->GetGameObject(), "Icon", "ui", "icon_right", MIDDLE, {0, 1});
    forward->onClick.Add([settings] { settings->IncLanguage(); });
    auto* name = UiParts::Anchored(panel, "LanguageName", TOP, MIDDLE, {0, -62}, {104, 18});
    settings->languageText =
        UiParts::Text(&name->GetGameObject(), "", LABEL_SIZE, SceneColors::CREAM);

    auto* sound = UiParts::Anchored(panel, "Sound", TOP, TOP, {0, -92}, {150, 14});
    UiParts::Text(&sound->GetGameObject(), "Som", LABEL_SIZE, SceneColors::CREAM);
    auto* place = UiParts::Anchored(panel, "SoundSwitch", TOP, MIDDLE, {0, -118}, {30, 16});
    settings->soundButton = UiParts::Switch(&place->GetGameObject(), "Switch", {0, 0});

    // The settings menu binds its back button itself.
    settings->backButton =
        MenuButton(panel, "Back", "button_menu", "icon_back", "Voltar", LAST_ROW_Y);
    return settings;
}

// A button of a menu, found by its object's name among the menu's children.
engine::ui::Button* ButtonOf(const engine::Component& menu, const char* name) {
    for (engine::GameObject* child : menu.GetGameObject().Children())
        if (child->Name() == name) return child->GetComponent<engine::ui::Button>();
    return nullptr;
}

// Taps the button and waits until the menu it opens has faded in.
engine::Task<bool> TapAndWait(engine::ui::Button* button, const MenuBase& opened) {
    if (!button) co_return false;
    const bool tapped = co_await PlayerTap::Tap(button->GetGameObject());
    if (!tapped) co_return false;
    engine::WaitUntil faded([&opened] { return opened.IsFullyShown(); });
    co_await faded;
    co_return true;
}

}  // namespace

MenusBuilder::Menus MenusBuilder::Build(UITopBar& topBar) {
    engine::GameObject* canvas = UiParts::CanvasRoot("Menu Canvas", MENU_CANVAS_ORDER);
    auto* rect = UiParts::Filling(canvas, "MenuScreen");
    auto* dim = rect->GetGameObject().AddComponent<engine::ui::Image>();
    dim->color = DIM;  // takes the pointer: a tap beside the panel does nothing to the board
    Menus menus;
    menus.screen = rect->GetGameObject().AddComponent<MenuScreen>();
    menus.mainMenu = BuildMainMenu(&rect->GetGameObject(), *menus.screen);
    menus.settings = BuildSettings(&rect->GetGameObject());
    menus.mainMenu->settingsMenu = menus.settings;
    topBar.menuScreen = menus.screen;
    return menus;
}

engine::Task<bool> MenusBuilder::OpenMenu() {
    UITopBar* bar = engine::Objects::FindObjectOfType<UITopBar>();
    if (!bar || !bar->menuScreen) co_return false;
    const bool open = co_await TapAndWait(bar->menuButton.Get(), *bar->menuScreen);
    co_return open;
}

engine::Task<bool> MenusBuilder::OpenSettings() {
    MainMenu* mainMenu = engine::Objects::FindObjectOfType<MainMenu>(true);
    const bool open =
        co_await OpenSubmenu("Settings", mainMenu ? mainMenu->settingsMenu.Get() : nullptr);
    co_return open;
}

engine::Task<bool> MenusBuilder::OpenSubmenu(const char* buttonName, const MenuBase* submenu) {
    const bool menuOpen = co_await OpenMenu();
    MainMenu* mainMenu = engine::Objects::FindObjectOfType<MainMenu>();
    if (!menuOpen || !mainMenu || !submenu) co_return false;
    const bool open = co_await TapAndWait(ButtonOf(*mainMenu, buttonName), *submenu);
    co_return open;
}
