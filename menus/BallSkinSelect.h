// The ball skin shop: one skin per ball colour, bought in colour order, each switched on or off.
#pragma once

#include <vector>

#include "engine/objects/Handle.h"
#include "menus/BallSkinSelectItem.h"
#include "menus/ShopMenu.h"

class UIBall;

// The grid shows the first ITEMS_PER_PAGE skins; the buy button sells the next skin in order, at
// 100 coins plus 25 for every skin owned, and switches it on.
class BallSkinSelect final : public ShopMenu {
public:
    static constexpr int ITEMS_PER_PAGE = 12;
    static constexpr int FIRST_PRICE = 100;

    BallSkinSelect() : ShopMenu(ITEMS_PER_PAGE, FIRST_PRICE) {}

    // Set by the scene.
    engine::Handle<UIBall> uiBallTemplate;
    std::vector<engine::Handle<BallSkinSelectItem>> items;

protected:
    int Total() const override;
    std::set<std::int32_t>& Owned(GameSave::Data& data) const override;
    int GridSize() const override;
    ShopItem& ItemAt(int place) override;
    void Present(int place, int index, const GameSave::Data& data) override;
    void OnBought(int index, GameSave::Data& data) override;
};
