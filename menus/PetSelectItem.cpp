// A pet button's look, and its click that chooses the pet.
#include "menus/PetSelectItem.h"

#include "audio/AudioManager.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "menus/PetSelect.h"
#include "pet/Pet.h"
#include "play/UISortBallGame.h"

namespace {

constexpr engine::Color CHOSEN{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

void PetSelectItem::Awake() {
    FadingItem::Awake();
    uISortBallGame = engine::Objects::FindObjectOfType<UISortBallGame>();
    if (!pet) pet = engine::Objects::FindObjectOfType<Pet>(true);  // the scene's one pet
    SetPetIndex(0);
    if (button) clickListener = button->onClick.Add([this] { OnClick(); });
}

void PetSelectItem::OnDestroy() {
    if (button) button->onClick.Remove(clickListener);
}

void PetSelectItem::SetPetIndex(int index) {
    petIndex = index;
    if (image && pet) image->sprite = pet->GetSpriteByIndex(index);
}

void PetSelectItem::SetLocked(bool state) {
    if (padlock) padlock->GetGameObject().SetActive(state);
    if (button) button->interactable = !state;
    if (image) image->color = state ? engine::Color::Black() : engine::Color::White();
}

void PetSelectItem::Selected(bool state) {
    selected = state;
    if (state && uISortBallGame) uISortBallGame->SetPetIndex(petIndex);
    if (auto* own = GetComponent<engine::ui::Image>())
        own->color = state ? CHOSEN : engine::Color::White();
}

engine::Task<> PetSelectItem::Show(bool immediate) {
    if (uiGroup) uiGroup->interactable = !(padlock && padlock->GetGameObject().ActiveSelf());
    co_await FadeIn(immediate);
}

engine::Task<> PetSelectItem::Hide(bool immediate) {
    if (uiGroup) uiGroup->interactable = false;
    co_await FadeOut(immediate);
}

void PetSelectItem::OnClick() {
    if (selected) return;  // the chosen pet stays chosen, silently
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx("click", "sfx");
    if (petSelect) petSelect->SelectIndex(petIndex);
}
