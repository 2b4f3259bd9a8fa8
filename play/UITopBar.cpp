// The top bar's buttons, the undo count, the counting coin counter and the back key's undo.
#include "play/UITopBar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "audio/Sfx.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/platform/Input.h"
#include "engine/platform/Key.h"
#include "engine/routines/Forget.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Image.h"
#include "menus/MenuScreen.h"
#include "play/UISortBallGame.h"

namespace {

// Turns controller events into the bar's look and button presses into controller calls. Awake
// finds the controller and subscribes; OnDestroy removes the same listeners by the ids Awake kept.
// The undo button's own interaction group carries the undo state, which the back key in Update
// reads too, while the bar's group goes off with a win and on again with a level load. The first
// coin total is written directly, later ones are counted up or down by the CoinTo coroutine.
engine::ui::CanvasGroup* GroupOf(const engine::Handle<engine::ui::Button>& button) {
    return button ? button->GetComponent<engine::ui::CanvasGroup>() : nullptr;
}

// The whole text as a decimal number, else 0.
float ShownNumber(const std::string& text) {
    // Trailing characters make the whole text count as 0, and so does the empty text Awake sets.
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? static_cast<float>(value) : 0.0f;
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself prevents an overshoot and lets the counting loop end: from 34
    // towards 35 with a step of 1.5 the result is 35, not 35.5.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

}  // namespace

void UITopBar::Awake() {
    uiGroup = GetComponent<engine::ui::CanvasGroup>();
    if (coinText) coinText->SetText("");
    uISortBallGame = engine::Objects::FindObjectOfType<UISortBallGame>();
    UISortBallGame* game = uISortBallGame.Get();
    if (!game) return;
    undoStateListener = game->undoStateChanged.Add([this](bool state, int remaining) {
        if (engine::ui::CanvasGroup* group = GroupOf(undoButton)) group->interactable = state;
        if (undoText) undoText->SetText(std::to_string(remaining));
    });
    levelCompleteListener = game->modelLevelCompleteEvent.Add([this] {
        if (uiGroup) uiGroup->interactable = false;
    });
    levelLoadListener = game->levelLoadEvent.Add([this](int) {
        if (uiGroup) uiGroup->interactable = true;
        if (restartButton) {
            if (auto* image = restartButton->GetComponent<engine::ui::Image>())
                image->color = engine::Color::White();
        }
    });
    coinListener = game->coinChangedEvent.Add([this](int value) {
        // The first total after the bar wakes is written at once; counting it would start from 0,
        // as the label is still empty.
        if (firstLoad) {
            SetCoinText(value);
            firstLoad = false;
            return;
        }
        engine::Forget(CoinTo(value, 1, 0.1f));
    });
}

void UITopBar::OnDestroy() {
    // The listeners capture this bar, so they must not outlive it.
    if (UISortBallGame* game = uISortBallGame.Get()) {
        game->undoStateChanged.Remove(undoStateListener);
        game->modelLevelCompleteEvent.Remove(levelCompleteListener);
        game->levelLoadEvent.Remove(levelLoadListener);
        game->coinChangedEvent.Remove(coinListener);
    }
}

bool UITopBar::UndoInteractable() const {
    const engine::ui::CanvasGroup* group = GroupOf(undoButton);
    return group && group->interactable;
}

void UITopBar::Update() {
    const bool menuShown = menuScreen && menuScreen->IsShow();
    // The key goes through OnUndoPressed, so it clicks and acts exactly like the button, and only
    // while the button's own group accepts presses.
    if (!menuShown && UndoInteractable() && engine::Input::Get().GetKeyDown(engine::Key::Escape))
        OnUndoPressed();
}

void UITopBar::OnUndoPressed() {
    PlaySfx("click", "sfx");
    if (UISortBallGame* game = uISortBallGame.Get()) game->Undo();
}

void UITopBar::OnRestartPressed() {
    PlaySfx("click", "sfx");
    if (UISortBallGame* game = uISortBallGame.Get()) game->LoadLevel(game->CurrentLevelIndex());
}

void UITopBar::OnMenuPressed() {
    engine::Forget(ToggleMenu());
}

engine::Task<> UITopBar::ToggleMenu() {
    PlaySfx("click", "sfx");
    MenuScreen* screen = menuScreen.Get();
    if (!screen) co_return;
    if (screen->IsShow())
        co_await screen->Hide(false);
    else
        co_await screen->Show(nullptr, false);
}

void UITopBar::SetCoinText(int value) {
    if (coinText) coinText->SetText(std::to_string(value));
}

engine::Task<> UITopBar::CoinTo(int toValue, float time, float textUpdateTime) {
    const float target = static_cast<float>(toValue);
    float c = coinText ? ShownNumber(coinText->Text()) : 0.0f;
    int last = static_cast<int>(std::floor(c));
    // No time at all: the whole way in one step.
    const float step =
        time > 0 ? std::abs((target - c) * textUpdateTime / time) : std::abs(target - c);
    int shown = last;
    for (;;) {
        // From 20 to 35 with time 1 and textUpdateTime 0.1 the step is 1.5, so the label shows 21,
        // 23, 24, 26 and so on.
        c = MoveTowards(c, target, step);
        shown = static_cast<int>(std::floor(c));
        SetCoinText(shown);
        if (shown != last) {
            PlaySfx("xylo_c5", "coin");
            last = shown;
        }
        if (Approximately(c, target)) break;
        co_await engine::WaitForSeconds(textUpdateTime);
    }
    // Rounding down can leave the label one short when c stops just under the target, such as 34
    // for 35; one more wait and tick then cover the last coin.
    if (shown != toValue) {
        co_await engine::WaitForSeconds(textUpdateTime);
        PlaySfx("xylo_c5", "coin");
    }
    // Written from the integer, since a float cannot hold every int above 16777216.
    SetCoinText(toValue);
}
