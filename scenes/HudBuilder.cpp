// The top bar (menu, undo with its badge, restart, coins) and the HUD under it (level, moves,
// stars, notice).
#include "scenes/HudBuilder.h"

#include <string>

#include "engine/gfx/Graphics.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "i18n/TRComponent.h"
#include "play/HUD.h"
#include "play/UITopBar.h"
#include "scenes/SceneColors.h"
#include "scenes/UiParts.h"
#include "tween/TweenAnimGroupAlpha.h"
#include "tween/TweenAnimScale.h"

namespace {

using engine::ui::HorizontalAlignment;

constexpr engine::Vector2 TOP_LEFT{0, 1};
constexpr engine::Vector2 TOP{0.5f, 1};
constexpr engine::Vector2 TOP_RIGHT{1, 1};
constexpr engine::Vector2 MIDDLE{0.5f, 0.5f};

// The large level number pops up, stays a moment and shrinks away; the small one then shows.
constexpr float BIG_LEVEL_SECONDS = 0.6f;
constexpr float NOTICE_FADE_SECONDS = 0.3f;

// A round button of the bar, with its own interaction group and its icon one pixel above centre.
engine::ui::Button* BarButton(engine::GameObject* bar, const char* name, const char* icon,
                              float x) {
    engine::ui::Button* button =
        UiParts::ButtonAt(bar, name, "panels", "button_round", TOP_LEFT, {x, -12});
    button->GetGameObject().AddComponent<engine::ui::CanvasGroup>();
    UiParts::IconAt(&button->GetGameObject(), "Icon", "ui", icon, MIDDLE, {0, 1});
    return button;
}

void BuildTopBar(UITopBar& bar) {
    engine::GameObject* o = &bar.GetGameObject();
    engine::ui::Button* menu = BarButton(o, "Menu", "icon_menu", 14);
    menu->onClick.Add([&bar] { bar.OnMenuPressed(); });
    bar.menuButton = menu;

    engine::ui::Button* undo = BarButton(o, "Undo", "icon_undo", 40);
    undo->onClick.Add([&bar] { bar.OnUndoPressed(); });
    bar.undoButton = undo;
    engine::ui::Image* badge = UiParts::IconAt(&undo->GetGameObject(), "Badge", "panels",
                                               "count_badge", MIDDLE, {8.5f, 6.5f});
    bar.undoText = UiParts::Text(&badge->GetGameObject(), "", 7, SceneColors::CREAM);

    engine::ui::Button* restart = BarButton(o, "Restart", "icon_restart", 66);
    restart->onClick.Add([&bar] { bar.OnRestartPressed(); });
    bar.restartButton = restart;

    // The pill (78 wide, 4 in from the edge) holds the largest total a save can hold, ten
    // digits: the coin at its left end, the number right-aligned from just after it to 3 short
    // of the right end.
    engine::ui::Image* counter =
        UiParts::IconAt(o, "Coins", "panels", "counter_back", TOP_RIGHT, {-43, -12});
    bar.coinIcon =
        UiParts::IconAt(&counter->GetGameObject(), "Coin", "ui", "coin", MIDDLE, {-31, 0});
    auto* value = UiParts::Element(&counter->GetGameObject(), "Value", {6, 0}, {60, 16});
    bar.coinText = UiParts::Text(&value->GetGameObject(), "", 9, SceneColors::GOLD,
                                 HorizontalAlignment::Right);
}

void BuildHud(HUD& hud) {
    engine::GameObject* o = &hud.GetGameObject();

    auto* small = UiParts::Anchored(o, "Level", TOP_LEFT, TOP_LEFT, {6, -25}, {70, 14});
    hud.smallLevelText =
        UiParts::Text(&small->GetGameObject(), "", 9, SceneColors::CREAM, HorizontalAlignment::Left)
            ->GetGameObject()
            .AddComponent<TRComponent>();

    auto* moves = UiParts::Anchored(o, "Moves", TOP_RIGHT, TOP_RIGHT, {-6, -25}, {70, 14});
    hud.movesText = UiParts::Text(&moves->GetGameObject(), "", 9, SceneColors::CREAM,
                                  HorizontalAlignment::Right);

    for (int i = 0; i < HUD::STAR_COUNT; ++i) {
        const float x = 14.0f * static_cast<float>(i - 1);
        hud.stars.emplace_back(UiParts::IconAt(o, "Star" + std::to_string(i), "ui",
                                               "star_small_empty", TOP, {x, -32}));
    }
    hud.starEmpty = hud.stars.front()->sprite;
    hud.starFilled = engine::gfx::Graphics::FindSprite("ui", "star_small_full");

    engine::ui::Image* notice =
        UiParts::IconAt(o, "NoMoreMoves", "panels", "notice", TOP, {0, -53});
    notice->GetGameObject().AddComponent<engine::ui::CanvasGroup>()->alpha = 0;
    UiParts::Text(&notice->GetGameObject(), "Não há mais movimentos", 8, SceneColors::CREAM,
                  HorizontalAlignment::Center, 6);
    auto* fade = notice->GetGameObject().AddComponent<TweenAnimGroupAlpha>();
    fade->to = 1;
    fade->duration = NOTICE_FADE_SECONDS;
    fade->autoPlay = false;
    hud.noMoreMovesAnim = fade;

    auto* big = UiParts::Anchored(o, "BigLevel", TOP, MIDDLE, {0, -52}, {160, 24});
    engine::ui::RichTextLabel* bigText =
        UiParts::Text(&big->GetGameObject(), "", 18, SceneColors::GOLD);
    engine::GameObject* bigObject = &bigText->GetGameObject();
    bigObject->SetLocalScale(engine::Vector3::Zero());
    auto* pop = bigObject->AddComponent<TweenAnimScale>();
    pop->to = engine::Vector3::One();
    pop->duration = BIG_LEVEL_SECONDS;
    pop->loops = 2;
    pop->loopMode = vesk::TweenAnimBase::LoopMode::Yoyo;
    pop->easeFunction = Easing::Functions::BackEaseOut;
    pop->autoPlay = false;
    hud.bigLevelText = bigObject->AddComponent<TRComponent>();
}

}  // namespace

UITopBar* HudBuilder::Build() {
    engine::GameObject* hudCanvas = UiParts::CanvasRoot("HUD Canvas", HUD_CANVAS_ORDER);
    BuildHud(*UiParts::Filling(hudCanvas, "HUD")->GetGameObject().AddComponent<HUD>());

    engine::GameObject* barCanvas = UiParts::CanvasRoot("Top Bar Canvas", TOP_BAR_CANVAS_ORDER);
    // It takes the pointer: a tap on the bar never reaches what lies under it.
    engine::ui::Image* strip =
        UiParts::PictureAt(barCanvas, "TopBar", "panels", "top_bar", TOP, {0, -12});
    engine::GameObject* barObject = &strip->GetGameObject();
    barObject->AddComponent<engine::ui::CanvasGroup>();
    UITopBar* bar = barObject->AddComponent<UITopBar>();
    BuildTopBar(*bar);
    return bar;
}
