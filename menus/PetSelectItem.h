// One button of the pet shop: a pet's picture; a click makes it the chosen pet.
#pragma once

#include "engine/objects/Handle.h"
#include "menus/ShopItem.h"

class Pet;
class PetSelect;

class PetSelectItem final : public ShopItem {
public:
    PetSelectItem() = default;

    void SetPetIndex(int petIndex);
    // Choosing (true) saves this pet as the chosen one; false only takes the green mark off.
    void Selected(bool state);
    void OnClicked() override;

    int PetIndex() const { return petIndex; }

    // Set by the scene.
    engine::Handle<Pet> pet;
    engine::Handle<PetSelect> petSelect;

protected:
    void Awake() override;

private:
    int petIndex = 0;
};
