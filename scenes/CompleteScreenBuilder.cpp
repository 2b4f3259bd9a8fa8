// The level complete screen's scene data: layout, pictures, durations and the buttons' bindings.
#include "scenes/CompleteScreenBuilder.h"

#include <optional>
#include <string>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/routines/Forget.h"
#include "engine/routines/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "play/UISortBallGame.h"
#include "play/UITopBar.h"
#include "scenes/MainScene.h"
#include "scenes/PlayerTap.h"
#include "scenes/UiParts.h"
#include "scenes/WinPlayer.h"
#include "screens/Coin.h"
#include "screens/NextLevelScreen.h"
#include "screens/OnOffButton.h"
#include "tween/TweenAnimGroupAlpha.h"
#include "tween/TweenAnimPosition.h"

namespace {

using engine::Vector2;

// Assembles the level complete screen and hands its component the objects it works with. Build
// goes from the outside in: canvas, transparent screen object, dim, panel with stars and coins,
// then the two buttons, whose presses start the screen's tasks. The coin template comes last,
// because its start is computed from the coin icon already placed on the panel. A coin gets its
// target through a callback that finds the top bar's icon and converts its place from screen
// pixels to world units. OpenComplete needs a built screen and a game in the scene.
constexpr engine::Color CREAM{0xff / 255.0f, 0xf6 / 255.0f, 0xe0 / 255.0f, 1.0f};

constexpr engine::Color DIM{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color INK{0x0e / 255.0f, 0x10 / 255.0f, 0x22 / 255.0f, 1.0f};
constexpr float FADE_SECONDS = 0.3f;
constexpr float BUTTON_SLIDE_SECONDS = 0.35f;

// Canvas places (centre of the canvas is 0, 0; y up).
constexpr Vector2 PANEL_AT{0, 24};
// The title, stars, coins and toggle row are children of the panel, so their places count from its
// centre: the title at 38 stands at 24 + 38 = 62 on the canvas. The two buttons hang on the screen
// object, so moving PANEL_AT leaves them where they are.
constexpr Vector2 TITLE_AT{0, 38};
constexpr float STAR_Y = 14;
constexpr float STAR_SPACING = 30;
constexpr float STAR_RAISE = 4;  // the middle star stands a little higher
constexpr Vector2 COINS_AT{0, -12};
constexpr Vector2 TOGGLE_ROW_AT{0, -34};
constexpr Vector2 NEXT_AT{0, -48};
constexpr Vector2 RETRY_AT{0, -74};
constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 16.0f;

// Both overloads dereference at once, so the argument must not be null.
engine::GameObject& Obj(engine::ui::LayoutRect* rect) {
    return rect->GetGameObject();
}
engine::GameObject& Obj(engine::Component* c) {
    return c->GetGameObject();
}

// A button's slide in and out; the screen aims it at each display.
TweenAnimPosition* Slide(engine::GameObject& button) {
    auto* slide = button.AddComponent<TweenAnimPosition>();
    // With autoPlay off the button stays put until the slide is played. No end points are set
    // here, so they must be given before that.
    slide->autoPlay = false;
    slide->duration = BUTTON_SLIDE_SECONDS;
    slide->easeFunction = Easing::Functions::QuadEaseOut;
    return slide;
}

// A wide button with a translated caption.
engine::ui::Button* CaptionButton(engine::GameObject* parent, const char* name, const char* sprite,
                                  const char* caption, Vector2 at) {
    engine::ui::Button* button = UiParts::ButtonOn(parent, name, sprite, at);
    UiParts::Text(&Obj(button), caption, 9, INK);
    return button;
}

// The top bar's counter coin as the camera that draws `layer` shows it now, in world units.
std::optional<Vector2> CounterCoinInWorld(int layer) {
    // Looked up on each call instead of being kept, so the answer follows the bar as it is now. A
    // missing bar, icon or screen point gives no value.
    const UITopBar* bar = engine::Objects::FindObjectOfType<UITopBar>();
    if (!bar || !bar->coinIcon) return std::nullopt;
    const std::optional<Vector2> pixel = PlayerTap::ScreenPoint(bar->coinIcon->GetGameObject());
    if (!pixel) return std::nullopt;
    // The first camera whose mask holds the layer decides. In the main scene the main camera
    // leaves FRONT_LAYER out of its mask, so it is passed over for that layer.
    for (const engine::Camera* camera : engine::Camera::All()) {
        if ((camera->CullingMask() & engine::Layers::Mask(layer)) == 0) continue;
        const engine::Vector3 world = camera->ScreenToWorldPoint(*pixel);
        return Vector2{world.x, world.y};
    }
    // No camera draws the layer, so there is no world place to give; the caller has to handle the
    // empty result.
    return std::nullopt;
}

void BuildCoin(engine::GameObject& root) {
    root.SetLayer(MainScene::FRONT_LAYER);  // over the top bar, all the way to its counter
    auto* picture = root.AddComponent<engine::SpriteRenderer>();
    picture->SetSprite(engine::gfx::Graphics::FindSprite("ui", "coin"));
    picture->SetSortingOrder(CompleteScreenBuilder::COIN_ORDER);
    auto* flight = root.AddComponent<TweenAnimPosition>();
    flight->autoPlay = false;
    // The lambda captures nothing, so it holds no pointer to a bar or camera that could dangle;
    // the target is worked out when it is called.
    root.AddComponent<Coin>()->counterAt = [] {
        return CounterCoinInWorld(MainScene::FRONT_LAYER);
    };
}

}  // namespace

void CompleteScreenBuilder::Build(engine::GameObject* templates) {
    engine::GameObject* canvasObject = UiParts::CanvasRoot("CompleteScreenCanvas", CANVAS_ORDER);

    engine::GameObject& screenObject = Obj(UiParts::Filling(canvasObject, "NextLevelScreen"));
    // The group starts at 0 and the tween ends at 1, so the dim, the panel and the buttons, all
    // children of this object, fade in together once the tween is played.
    screenObject.AddComponent<engine::ui::CanvasGroup>()->alpha = 0.0f;
    auto* fade = screenObject.AddComponent<TweenAnimGroupAlpha>();
    fade->autoPlay = false;
    fade->duration = FADE_SECONDS;
    fade->to = 1.0f;

    // The dimmed board takes every press, so nothing under the screen is touched.
    UiParts::Filling(&screenObject, "Dim")
        ->GetGameObject()
        .AddComponent<engine::ui::Image>()
        ->color = DIM;

    engine::GameObject& panel =
        Obj(UiParts::Picture(&screenObject, "Panel", "panels", "panel_small", PANEL_AT));
    UiParts::Text(&Obj(UiParts::Element(&panel, "Title", TITLE_AT, {140, 14})), "Nível concluído!",
                  11, CREAM);

    auto* screen = screenObject.AddComponent<NextLevelScreen>();
    screen->filledStar = engine::gfx::Graphics::FindSprite("ui", "star_full");
    screen->emptyStar = engine::gfx::Graphics::FindSprite("ui", "star_empty");
    for (int i = 0; i < 3; ++i) {
        // Index 0 is the left star: x is -30, 0 and 30, and y is 14, 18 and 14. All three start
        // with the empty picture.
        const float x = (static_cast<float>(i) - 1.0f) * STAR_SPACING;
        const float y = STAR_Y + (i == 1 ? STAR_RAISE : 0.0f);
        screen->stars.emplace_back(
            UiParts::Picture(&panel, "Star" + std::to_string(i), "ui", "star_empty", {x, y}));
    }

    engine::GameObject& coins = Obj(UiParts::Element(&panel, "Coins", COINS_AT, {80, 20}));
    engine::ui::Image* coinIcon = UiParts::Picture(&coins, "Icon", "ui", "coin_big", {-22, 0});
    engine::GameObject& count = Obj(UiParts::Element(&coins, "Count", {12, 0}, {44, 20}));
    screen->coinText = UiParts::Text(&count, "!0", 14, engine::Color::White());

    // The row is 140 wide, so it reaches from -70 to 70; the caption, 82 wide around 27, fills -14
    // to 68 and stays inside it.
    engine::GameObject& row = Obj(UiParts::Element(&panel, "DoubleRow", TOGGLE_ROW_AT, {140, 18}));
    screen->onOffButton = UiParts::Switch(&row, "DoubleToggle", {-50, 0});
    UiParts::Picture(&row, "Video", "ui", "icon_video", {-26, 0});
    // Left-aligned after the video icon: the longest translation needs the whole rest of the row.
    engine::GameObject& caption = Obj(UiParts::Element(&row, "Caption", {27, 0}, {82, 16}));
    UiParts::Text(&caption, "Dobrar moedas", 8, CREAM, engine::ui::HorizontalAlignment::Left);

    engine::ui::Button* next =
        CaptionButton(&screenObject, "Next", "button_wide_green", "Próximo", NEXT_AT);
    screen->nextButtonAnim = Slide(Obj(next));
    // A click handler cannot await, so Forget takes the task. The captured screen sits on the
    // button's parent object, so the two belong to the same subtree.
    next->onClick.Add([screen] { engine::Forget(screen->OnNext()); });
    engine::ui::Button* retry =
        CaptionButton(&screenObject, "Retry", "button_wide", "Repetir", RETRY_AT);
    screen->retryButtonAnim = Slide(Obj(retry));
    retry->onClick.Add([screen] { engine::Forget(screen->OnRetry()); });

    // The shower starts where the counter's coin is drawn; the view shows the canvas one to one.
    const Vector2 iconAt =
        PANEL_AT + COINS_AT +
        coinIcon->GetGameObject().GetComponent<engine::ui::LayoutRect>()->anchoredPosition;
    engine::GameObject* coin = engine::Objects::CreateTemplate("Coin", BuildCoin, templates);
    // The coin is a world object, so canvas units are divided by 16: an icon at (-22, 12) on the
    // canvas gives (-1.375, 0.75). The sum above names each parent offset by hand, so another
    // offset parent between the panel and the icon must be added to it.
    coin->SetPosition(engine::Vector3(iconAt.x / CANVAS_UNITS_PER_WORLD_UNIT,
                                      iconAt.y / CANVAS_UNITS_PER_WORLD_UNIT, 0));
    screen->coinTemplate = coin->GetComponent<Coin>();
}

// Gives false at once when the game or the screen is missing. Otherwise the wait has no time limit
// of its own and ends only when the screen reports that its display is finished.
engine::Task<bool> CompleteScreenBuilder::OpenComplete() {
    auto* game = engine::Objects::FindObjectOfType<UISortBallGame>();
    auto* screen = engine::Objects::FindObjectOfType<NextLevelScreen>(true);
    if (!game || !screen) co_return false;
    game->GetGameObject().AddComponent<WinPlayer>();
    engine::WaitUntil shown([screen] { return screen->DisplayFinished(); });
    co_await shown;
    co_return true;
}
