// The pet shop: the pet's other looks, bought in order; exactly one owned pet is the chosen one.
#pragma once

#include <vector>

#include "engine/objects/Handle.h"
#include "engine/routines/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "menus/MenuBase.h"
#include "menus/PetSelectItem.h"

class Pet;
class UISortBallGame;

// A submenu of the pause menu. Pet 0 is owned from the start. The grid shows the first
// ITEMS_PER_PAGE pets; the buy button sells the next pet in order, at 400 coins plus 25 for every
// pet owned, and chooses it.
class PetSelect final : public MenuBase {
public:
    static constexpr int ITEMS_PER_PAGE = 10;
    static constexpr int BASE_PRICE = 400;

    PetSelect() = default;

    engine::Task<> Show(MenuBase* last = nullptr, bool immediate = false) override;
    void OnEscapePressed() override;

    engine::Task<> UpdateViewTask(bool firstView = false);
    int CurrentPrice() const;
    engine::Task<> Buy();
    // Takes the green mark off every pet and chooses the pet at `index` (grid place = pet index).
    void SelectIndex(int index);

    // Set by the scene.
    engine::Handle<Pet> pet;
    std::vector<engine::Handle<PetSelectItem>> items;
    engine::Handle<engine::ui::Button> backButton;
    engine::Handle<engine::ui::RichTextLabel> priceText;
    engine::Handle<engine::ui::Button> buyButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int Total() const;

    engine::Task<> updateViewTask;
    int currentPage = 0;
    engine::Handle<UISortBallGame> uISortBallGame;
    engine::ListenerId backListener = 0;
    engine::ListenerId buyListener = 0;
};
