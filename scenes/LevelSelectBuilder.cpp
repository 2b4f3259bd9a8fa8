// Level select's scene data: layout, pictures, fades and the buttons' bindings.
#include "scenes/LevelSelectBuilder.h"

#include <string>

#include "engine/gfx/Graphics.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/routines/Forget.h"
#include "engine/ui/CanvasGroup.h"
#include "menus/LevelSelect.h"
#include "menus/LevelSelectItem.h"
#include "menus/MainMenu.h"
#include "menus/MenuScreen.h"
#include "scenes/UiParts.h"
#include "tween/TweenAnimGroupAlpha.h"

namespace {

using engine::Vector2;

// Assembles the level select menu and connects it to the main menu. Build gives BuildMenu the menu
// screen's object as parent and stores the result where the main menu looks for it. BuildMenu lays
// out the panel, fills the grid with cells from Item and binds the bottom row of buttons. Cells
// are appended row by row, so an item's index is also its place in the grid. Open needs a menu
// built earlier and reaches it by tapping through the other menus.
constexpr engine::Color CREAM{0xff / 255.0f, 0xf6 / 255.0f, 0xe0 / 255.0f, 1.0f};

constexpr engine::Color INK{0x0e / 255.0f, 0x10 / 255.0f, 0x22 / 255.0f, 1.0f};
constexpr Vector2 TITLE_AT{0, 101};
constexpr Vector2 BACK_AT{-64, 101};
// The column offset in Item uses 2, the middle index of five columns, so a change here needs a
// matching change there to keep the grid centred.
constexpr int COLUMNS = 5;
constexpr float CELL_SPACING = 30;
constexpr float GRID_TOP = 66;  // centre of the first row, from the panel's centre
constexpr float ARROW_Y = -92;
constexpr float STAR_SPACING = 8;
constexpr float STAR_Y = -7;
constexpr float NUMBER_Y = 5;
constexpr float PADLOCK_Y = -5;  // where the stars of an unlocked level go, under the number

engine::GameObject& Obj(engine::Component* c) {
    return c->GetGameObject();
}

// A picture on a button that leaves the press to the button.
void Decoration(engine::GameObject* parent, const char* name, const char* sheet, const char* sprite,
                Vector2 at) {
    UiParts::Picture(parent, name, sheet, sprite, at)->raycastTarget = false;
}

engine::ui::Button* IconButton(engine::GameObject* parent, const char* name, const char* sprite,
                               const char* icon, Vector2 at) {
    engine::ui::Button* button = UiParts::ButtonOn(parent, name, sprite, at);
    Decoration(&Obj(button), "Icon", "ui", icon, {0, 1});
    return button;
}

// Builds one cell and gives its parts to the item component. The remainder picks the column and
// the integer division the row: i = 7 is column 2, row 1, at (0, 36), and i = 24 is column 4, row
// 4, at (60, -54).
LevelSelectItem* Item(engine::GameObject* grid, int i) {
    const float x = (static_cast<float>(i % COLUMNS) - 2.0f) * CELL_SPACING;
    const float y = GRID_TOP - static_cast<float>(i / COLUMNS) * CELL_SPACING;
    engine::ui::Button* button =
        UiParts::ButtonOn(grid, "Level" + std::to_string(i), "level_cell", {x, y});
    engine::GameObject& cell = Obj(button);
    // The cell is invisible until its own fade is played, so cells can appear one at a time or
    // together.
    cell.AddComponent<engine::ui::CanvasGroup>()->alpha = 0.0f;
    auto* fade = cell.AddComponent<TweenAnimGroupAlpha>();
    fade->autoPlay = false;
    fade->duration = LevelSelectBuilder::ITEM_FADE_SECONDS;
    fade->to = 1.0f;

    auto* item = cell.AddComponent<LevelSelectItem>();
    engine::GameObject& number = Obj(UiParts::Element(&cell, "Number", {0, NUMBER_Y}, {26, 12}));
    item->levelText = UiParts::Text(&number, "!1", 9, INK);
    item->filledStar = engine::gfx::Graphics::FindSprite("ui", "star_tiny_full");
    item->emptyStar = engine::gfx::Graphics::FindSprite("ui", "star_tiny_empty");
    for (int s = 0; s < 3; ++s) {
        engine::ui::Image* star =
            UiParts::Picture(&cell, "Star" + std::to_string(s), "ui", "star_tiny_empty",
                             {(static_cast<float>(s) - 1.0f) * STAR_SPACING, STAR_Y});
        // Decoration returns nothing, while the item must keep its stars and padlock, so the
        // pointer is switched off here directly. Otherwise these pictures would take presses meant
        // for the cell.
        star->raycastTarget = false;
        item->stars.emplace_back(star);
    }
    // Stars and padlock share nearly the same spot (y -7 and -5) and nothing here hides either, so
    // choosing between them is left to the item.
    engine::ui::Image* padlock =
        UiParts::Picture(&cell, "Padlock", "ui", "padlock_small", {0, PADLOCK_Y});
    padlock->raycastTarget = false;
    item->padlock = padlock;
    return item;
}

}  // namespace

LevelSelect* LevelSelectBuilder::BuildMenu(engine::GameObject* parent) {
    engine::GameObject& menuObject = Obj(UiParts::Filling(parent, "LevelSelect"));
    engine::GameObject& panel =
        Obj(UiParts::Picture(&menuObject, "Panel", "panels", "panel", MenusBuilder::PANEL_AT));
    UiParts::Text(&Obj(UiParts::Element(&panel, "Title", TITLE_AT, {110, 16})), "Níveis", 11,
                  CREAM);

    engine::GameObject& grid = Obj(UiParts::Element(&panel, "Grid", {}, {160, 160}));
    auto* menu = menuObject.AddComponent<LevelSelect>();
    for (int i = 0; i < LevelSelect::ITEMS_PER_PAGE; ++i) menu->items.emplace_back(Item(&grid, i));

    // Handed over without a click handler, unlike the three buttons below.
    menu->backButton = IconButton(&panel, "Back", "button_round", "icon_back", BACK_AT);
    engine::ui::Button* left =
        IconButton(&panel, "Left", "button_small", "icon_left", {-52, ARROW_Y});
    engine::ui::Button* home =
        IconButton(&panel, "Home", "button_round", "icon_home", {0, ARROW_Y});
    engine::ui::Button* right =
        IconButton(&panel, "Right", "button_small", "icon_right", {52, ARROW_Y});
    left->onClick.Add([menu] { engine::Forget(menu->OnLeftButton()); });
    home->onClick.Add([menu] { engine::Forget(menu->OnHomeButton()); });
    right->onClick.Add([menu] { engine::Forget(menu->OnRightButton()); });
    menu->leftButton = left;
    menu->rightButton = right;
    return menu;
}

// Both the main menu and the screen are dereferenced unchecked, so the menus must be fully built
// first.
void LevelSelectBuilder::Build(const MenusBuilder::Menus& menus) {
    menus.mainMenu->levelSelect = BuildMenu(&menus.screen->GetGameObject());
}

// The name must equal the one MenusBuilder gives the main menu's button, as OpenSubmenu finds the
// button by it; a mismatch gives false. The pause menu is opened before the submenu is checked, so
// a failed call can leave it open.
engine::Task<bool> LevelSelectBuilder::Open() {
    const bool open = co_await MenusBuilder::OpenSubmenu(
        "LevelSelect", engine::Objects::FindObjectOfType<LevelSelect>(true));
    co_return open;
}
