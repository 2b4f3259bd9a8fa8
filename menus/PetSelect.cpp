// What the pet shop sells, how its grid shows the pets, and the choice of one.
#include "menus/PetSelect.h"

#include "engine/objects/Objects.h"
#include "pet/Pet.h"

void PetSelect::Awake() {
    ShopMenu::Awake();
    if (!pet) pet = engine::Objects::FindObjectOfType<Pet>(true);  // the scene's one pet
}

int PetSelect::Total() const {
    return pet ? pet->PetCount() : 0;
}

std::set<std::int32_t>& PetSelect::Owned(GameSave::Data& data) const {
    return data.unlockedPets;
}

int PetSelect::GridSize() const {
    return static_cast<int>(items.size());
}

ShopItem& PetSelect::ItemAt(int place) {
    return *items[place];
}

void PetSelect::Present(int place, int index, const GameSave::Data& data) {
    PetSelectItem& item = *items[place];
    item.SetPetIndex(index);
    item.Selected(index == data.petIndex);
}

void PetSelect::OnBought(int index, GameSave::Data& data) {
    data.petIndex = index;  // a new pet is the chosen one
}

void PetSelect::SelectIndex(int index) {
    for (auto& item : items)
        if (item) item->Selected(false);
    if (index >= 0 && index < static_cast<int>(items.size()) && items[index])
        items[index]->Selected(true);
}
