// A skin button's look, and its click that toggles the skin.
#include "menus/BallSkinSelectItem.h"

#include "audio/AudioManager.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "play/UIBall.h"
#include "play/UISortBallGame.h"

namespace {

constexpr engine::Color CHOSEN{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

void BallSkinSelectItem::Awake() {
    FadingItem::Awake();
    SetSkinIndex(0);
    uISortBallGame = engine::Objects::FindObjectOfType<UISortBallGame>();
    if (button) clickListener = button->onClick.Add([this] { OnClick(); });
}

void BallSkinSelectItem::OnDestroy() {
    if (button) button->onClick.Remove(clickListener);
}

void BallSkinSelectItem::SetSkinIndex(int index) {
    skinIndex = index;
    if (image && uIBallTemplate) image->sprite = uIBallTemplate->GetSkin(index);
}

void BallSkinSelectItem::SetLocked(bool state) {
    if (padlock) padlock->GetGameObject().SetActive(state);
    if (button) button->interactable = !state;
    // A locked skin shows as a silhouette.
    if (image) image->color = state ? engine::Color::Black() : engine::Color::White();
}

void BallSkinSelectItem::Selected(bool state) {
    selected = state;
    if (uISortBallGame) uISortBallGame->SetBallSkin(skinIndex, state);
    if (auto* own = GetComponent<engine::ui::Image>())
        own->color = state ? CHOSEN : engine::Color::White();
}

engine::Task<> BallSkinSelectItem::Show(bool immediate) {
    if (uiGroup) uiGroup->interactable = !(padlock && padlock->GetGameObject().ActiveSelf());
    co_await FadeIn(immediate);
}

engine::Task<> BallSkinSelectItem::Hide(bool immediate) {
    if (uiGroup) uiGroup->interactable = false;
    co_await FadeOut(immediate);
}

void BallSkinSelectItem::OnClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx("click", "sfx");
    Selected(!selected);
}
