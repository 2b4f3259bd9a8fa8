// The two shops' scene data: layout, pictures and fades.
#include "scenes/ShopsBuilder.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/ui/CanvasGroup.h"
#include "menus/BallSkinSelect.h"
#include "menus/BallSkinSelectItem.h"
#include "menus/MainMenu.h"
#include "menus/MenuScreen.h"
#include "menus/PetSelect.h"
#include "menus/PetSelectItem.h"
#include "play/UIBall.h"
#include "scenes/UiParts.h"
#include "tween/TweenAnimGroupAlpha.h"

namespace {

using engine::Vector2;

// Each channel is a byte divided by 255 to give the 0 to 1 range: 0xc5 is 197, so the green here
// is about 0.77.
constexpr engine::Color GOLD{0xff / 255.0f, 0xc5 / 255.0f, 0x31 / 255.0f, 1.0f};
constexpr engine::Color CREAM{0xff / 255.0f, 0xf6 / 255.0f, 0xe0 / 255.0f, 1.0f};

constexpr engine::Color INK{0x0e / 255.0f, 0x10 / 255.0f, 0x22 / 255.0f, 1.0f};
constexpr float TITLE_Y = 101;
constexpr float BACK_X = -64;
// Both panels are as tall: the grids start, and the price and the Buy button stand, at the same
// heights in both shops.
constexpr float GRID_TOP_EDGE = 80;
// Heights grow upwards from the panel's middle, so the title stands at 101 and the price and Buy
// fall below zero.
constexpr float PRICE_Y = -56;
constexpr float BUY_Y = -86;

constexpr int SKIN_COLUMNS = 4;
constexpr float SKIN_SPACING = 38;
// 80 - 18 = 62, so the top row's 36-pixel cells reach exactly up to the 80 edge. A change of cell
// size must change the 18 as well.
constexpr float SKIN_TOP = GRID_TOP_EDGE - 18;  // centres of the 36-pixel cells
constexpr Vector2 SKIN_SIZE{28, 28};            // the 14-pixel skins drawn twice as large
constexpr Vector2 SKIN_PADLOCK_AT{11, -10};

constexpr int PET_COLUMNS = 5;
constexpr float PET_SPACING = 34;
// 80 - 20 = 60: the taller pet cells have lower centres but the same top edge as the skin cells.
constexpr float PET_TOP = GRID_TOP_EDGE - 20;  // centres of the 40-pixel cells
constexpr float PET_ROW_SPACING = 44;
constexpr Vector2 PET_SIZE{32, 32};
constexpr Vector2 PET_PADLOCK_AT{10, -12};

// Dereferences its argument unchecked, so it takes only a component that exists.
engine::GameObject& Obj(engine::Component* c) {
    return c->GetGameObject();
}

// Handles to what Frame made, for the builders to hang a grid on and to wire into their shop
// component. It owns none of them.
struct ShopParts {
    engine::GameObject* menu = nullptr;
    engine::GameObject* panel = nullptr;
    engine::ui::Button* back = nullptr;
    engine::ui::RichTextLabel* price = nullptr;
    engine::ui::Button* buy = nullptr;
};

// Builds the part the two shops share and fills every field of the result. Title, back button,
// price and Buy are children of the panel, so their positions are relative to it; the grid is left
// to the caller.
ShopParts Frame(engine::GameObject* parent, const char* name, const char* sheet,
                const char* panelSprite, const char* title) {
    ShopParts parts;
    parts.menu = &Obj(UiParts::Filling(parent, name));
    parts.panel =
        &Obj(UiParts::Picture(parts.menu, "Panel", sheet, panelSprite, MenusBuilder::PANEL_AT));
    UiParts::Text(&Obj(UiParts::Element(parts.panel, "Title", {0, TITLE_Y}, {110, 16})), title, 11,
                  CREAM);
    parts.back = UiParts::ButtonOn(parts.panel, "Back", "button_round", {BACK_X, TITLE_Y});
    // The icon lies over the round button and must not take the press meant for it.
    UiParts::Picture(&Obj(parts.back), "Icon", "ui", "icon_back", {0, 1})->raycastTarget = false;
    parts.price = UiParts::Text(
        &Obj(UiParts::Element(parts.panel, "Price", {0, PRICE_Y}, {120, 16})), "!", 11, GOLD);
    parts.buy = UiParts::ButtonOn(parts.panel, "Buy", "button_wide_green", {0, BUY_Y});
    UiParts::Text(&Obj(parts.buy), "Comprar", 9, INK);
    return parts;
}

// A grid button with its fade, its picture and its padlock.
engine::GameObject& Cell(engine::GameObject* grid, int i, const char* sheet, const char* sprite,
                         Vector2 at) {
    engine::ui::Image* image =
        UiParts::Picture(grid, "Item" + std::to_string(i), sheet, sprite, at);
    engine::GameObject& cell = Obj(image);
    cell.AddComponent<engine::ui::Button>();
    // Cells start fully transparent and the fade does not play by itself, so a cell stays
    // invisible until something plays its fade up to 1.
    cell.AddComponent<engine::ui::CanvasGroup>()->alpha = 0.0f;
    auto* fade = cell.AddComponent<TweenAnimGroupAlpha>();
    fade->autoPlay = false;
    fade->duration = ShopsBuilder::ITEM_FADE_SECONDS;
    fade->to = 1.0f;
    return cell;
}

// Adds an image with a place and a size but no sprite: which skin or pet it shows is not decided
// here.
engine::ui::Image* Inside(engine::GameObject& cell, const char* name, Vector2 at, Vector2 size) {
    auto* image =
        UiParts::Element(&cell, name, at, size)->GetGameObject().AddComponent<engine::ui::Image>();
    image->raycastTarget = false;  // the press belongs to the cell
    return image;
}

engine::ui::Image* Padlock(engine::GameObject& cell, Vector2 at) {
    engine::ui::Image* padlock = UiParts::Picture(&cell, "Padlock", "ui", "padlock", at);
    // As with the picture, a press on the padlock has to reach the cell's button beneath.
    padlock->raycastTarget = false;
    return padlock;
}

}  // namespace

// Makes the frame, then the shop component, then one cell per item of a page, and last wires the
// frame's buttons and price into the shop. The same ball template goes to the shop and to each
// item.
BallSkinSelect* ShopsBuilder::BuildSkinShop(engine::GameObject* parent, UIBall* ballTemplate) {
    const ShopParts parts = Frame(parent, "BallSkinSelect", "panels", "panel", "Bolas");
    engine::GameObject& grid = Obj(UiParts::Element(parts.panel, "Grid", {}, {160, 120}));
    auto* shop = parts.menu->AddComponent<BallSkinSelect>();
    for (int i = 0; i < BallSkinSelect::ITEMS_PER_PAGE; ++i) {
        // The 1.5 is half of SKIN_COLUMNS - 1 and centres the row, so it must change with the
        // column count. Columns fall at -57, -19, 19 and 57; item 5 is column 1 of row 1, at x -19
        // and y 62 - 38 = 24.
        const float x = (static_cast<float>(i % SKIN_COLUMNS) - 1.5f) * SKIN_SPACING;
        const float y = SKIN_TOP - static_cast<float>(i / SKIN_COLUMNS) * SKIN_SPACING;
        engine::GameObject& cell = Cell(&grid, i, "panels", "shop_cell", {x, y});
        auto* item = cell.AddComponent<BallSkinSelectItem>();
        item->uIBallTemplate = ballTemplate;
        item->image = Inside(cell, "Skin", {}, SKIN_SIZE);
        item->padlock = Padlock(cell, SKIN_PADLOCK_AT);
        // Items are added in index order, left to right and then down, so a position in the list
        // matches the cell's place and its "Item" number.
        shop->items.emplace_back(item);
    }
    shop->uiBallTemplate = ballTemplate;
    shop->backButton = parts.back;
    shop->priceText = parts.price;
    shop->buyButton = parts.buy;
    return shop;
}

// Follows the same steps as the skin shop with its own sheet, a wider panel and five columns. No
// ball template is needed; each item gets a pointer back to the shop instead.
PetSelect* ShopsBuilder::BuildPetShop(engine::GameObject* parent) {
    const ShopParts parts = Frame(parent, "PetSelect", "screens", "panel_wide", "Mascotes");
    engine::GameObject& grid = Obj(UiParts::Element(parts.panel, "Grid", {}, {170, 90}));
    // Has to exist before the loop, since each item stores this pointer.
    auto* shop = parts.menu->AddComponent<PetSelect>();
    for (int i = 0; i < PetSelect::ITEMS_PER_PAGE; ++i) {
        // Here the centring offset is 2, half of 5 - 1: columns run from -68 to 68. Item 7 is
        // column 2 of row 1, so it stands at x 0 and y 60 - 44 = 16.
        const float x = (static_cast<float>(i % PET_COLUMNS) - 2.0f) * PET_SPACING;
        const float y = PET_TOP - static_cast<float>(i / PET_COLUMNS) * PET_ROW_SPACING;
        engine::GameObject& cell = Cell(&grid, i, "screens", "pet_cell", {x, y});
        auto* item = cell.AddComponent<PetSelectItem>();
        item->petSelect = shop;
        item->image = Inside(cell, "Pet", {}, PET_SIZE);
        item->padlock = Padlock(cell, PET_PADLOCK_AT);
        shop->items.emplace_back(item);
    }
    shop->backButton = parts.back;
    shop->priceText = parts.price;
    shop->buyButton = parts.buy;
    return shop;
}

// Needs the screen and the main menu already built, as both are dereferenced unchecked. The shops
// become siblings under the screen object, and the main menu keeps a pointer to each.
void ShopsBuilder::Build(const MenusBuilder::Menus& menus, UIBall* ballTemplate) {
    engine::GameObject* screen = &menus.screen->GetGameObject();
    menus.mainMenu->skinSelect = BuildSkinShop(screen, ballTemplate);
    menus.mainMenu->petSelect = BuildPetShop(screen);
}

// Looks the shop up in the scene instead of keeping a pointer, so Build must have run first. The
// result of OpenSubmenu is passed on unchanged. "SkinSelect" is the name OpenSubmenu expects, not
// the "BallSkinSelect" given to the shop's object.
engine::Task<bool> ShopsBuilder::OpenSkins() {
    const bool open = co_await MenusBuilder::OpenSubmenu(
        "SkinSelect", engine::Objects::FindObjectOfType<BallSkinSelect>(true));
    co_return open;
}

engine::Task<bool> ShopsBuilder::OpenPets() {
    const bool open = co_await MenusBuilder::OpenSubmenu(
        "PetSelect", engine::Objects::FindObjectOfType<PetSelect>(true));
    co_return open;
}
