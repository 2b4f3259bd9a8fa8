// Base of the two shops: the price label, the buy button, the grid refresh and the purchase.
#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "engine/objects/Event.h"
#include "engine/objects/Handle.h"
#include "engine/routines/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "menus/SubmenuBase.h"
#include "play/GameSave.h"

class ShopItem;
class UISortBallGame;

// A submenu of the pause menu that sells its items one at a time in order: the price starts at
// the shop's first price and goes up by PRICE_STEP with every item owned. The grid always starts
// at the first item. A derived shop says how many items there are, which it owns, how a grid
// place shows an item and what a purchase changes besides ownership. Main thread.
class ShopMenu : public SubmenuBase {
public:
    // Each purchase puts the price of the next one up by this much.
    static constexpr int PRICE_STEP = 25;

    engine::Task<> Show(MenuBase* last = nullptr, bool immediate = false) override;

    engine::Task<> UpdateViewTask(bool firstView = false);
    int CurrentPrice() const;
    // The buy button's click (started without waiting); it is clickable only with enough coins.
    engine::Task<> Buy();

    // The item a purchase gets: the first one not owned, in order; none once all are owned. For a
    // save whose owned items have a gap, that fills the gap rather than selling an owned one again.
    static std::optional<int> NextToBuy(const std::set<std::int32_t>& owned, int total);

    // Set by the scene.
    engine::Handle<engine::ui::RichTextLabel> priceText;
    engine::Handle<engine::ui::Button> buyButton;

protected:
    ShopMenu(int itemsPerPage, int firstPrice);

    // Every override calls this first.
    void Awake() override;
    void OnDestroy() override;

    // How many items exist (scene data), owned or not.
    virtual int Total() const = 0;
    // The saved set of owned item indices.
    virtual std::set<std::int32_t>& Owned(GameSave::Data& data) const = 0;
    // The grid's buttons, by place.
    virtual int GridSize() const = 0;
    virtual ShopItem& ItemAt(int place) = 0;
    // Puts item `index` on the grid place (its lock is set already) and marks whether it is in use.
    virtual void Present(int place, int index, const GameSave::Data& data) = 0;
    // What a purchase of `index` changes besides ownership.
    virtual void OnBought(int index, GameSave::Data& data) = 0;

    engine::Handle<UISortBallGame> uISortBallGame;

private:
    const int itemsPerPage;
    const int firstPrice;
    engine::Task<> updateViewTask;
    int currentPage = 0;
    engine::ListenerId buyListener = 0;
};
