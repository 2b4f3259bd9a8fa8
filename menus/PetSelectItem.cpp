// A pet button's picture, and its click that chooses the pet.
#include "menus/PetSelectItem.h"

#include "audio/Sfx.h"
#include "engine/objects/Objects.h"
#include "menus/PetSelect.h"
#include "pet/Pet.h"
#include "play/UISortBallGame.h"

void PetSelectItem::Awake() {
    FadingItem::Awake();
    if (!pet) pet = engine::Objects::FindObjectOfType<Pet>(true);  // the scene's one pet
    SetPetIndex(0);
}

void PetSelectItem::SetPetIndex(int index) {
    petIndex = index;
    if (image && pet) image->sprite = pet->GetSpriteByIndex(index);
}

void PetSelectItem::Selected(bool state) {
    MarkSelected(state);
    if (state && uISortBallGame) uISortBallGame->SetPetIndex(petIndex);
}

void PetSelectItem::OnClicked() {
    if (IsSelected()) return;  // the chosen pet stays chosen, silently
    PlaySfx("click", "sfx");
    if (petSelect) petSelect->SelectIndex(petIndex);
}
