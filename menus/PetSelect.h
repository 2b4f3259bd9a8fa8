// The pet shop: the pet's other looks, bought in order; exactly one owned pet is the chosen one.
#pragma once

#include <vector>

#include "engine/objects/Handle.h"
#include "menus/PetSelectItem.h"
#include "menus/ShopMenu.h"

class Pet;

// Pet 0 is owned from the start. The grid shows the first ITEMS_PER_PAGE pets; the buy button
// sells the next pet in order, at 400 coins plus 25 for every pet owned, and chooses it.
class PetSelect final : public ShopMenu {
public:
    static constexpr int ITEMS_PER_PAGE = 10;
    static constexpr int BASE_PRICE = 400;

    PetSelect() : ShopMenu(ITEMS_PER_PAGE, BASE_PRICE) {}

    // Takes the green mark off every pet and chooses the pet at `index` (grid place = pet index).
    void SelectIndex(int index);

    // Set by the scene.
    engine::Handle<Pet> pet;
    std::vector<engine::Handle<PetSelectItem>> items;

protected:
    void Awake() override;
    int Total() const override;
    std::set<std::int32_t>& Owned(GameSave::Data& data) const override;
    int GridSize() const override;
    ShopItem& ItemAt(int place) override;
    void Present(int place, int index, const GameSave::Data& data) override;
    void OnBought(int index, GameSave::Data& data) override;
};
