// The shops' price label, buy button, grid refresh and purchase.
#include "menus/ShopMenu.h"

#include <algorithm>
#include <vector>

#include "audio/Sfx.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/routines/Forget.h"
#include "menus/ShopItem.h"
#include "play/PriceText.h"
#include "play/UISortBallGame.h"

// Runs a shop from the saved set of owned items. Show refreshes price and grid before the menu
// fades in; the buy button starts Buy, which changes the save and refreshes again. The derived
// shop supplies the items, the set and the grid places through the virtual methods.
ShopMenu::ShopMenu(int itemsPerPage, int firstPrice)
    : itemsPerPage(itemsPerPage), firstPrice(firstPrice) {}

void ShopMenu::Awake() {
    SubmenuBase::Awake();
    uISortBallGame = engine::Objects::FindObjectOfType<UISortBallGame>();
    if (buyButton) buyListener = buyButton->onClick.Add([this] { engine::Forget(Buy()); });
}

void ShopMenu::OnDestroy() {
    SubmenuBase::OnDestroy();
    // The listener captures this, so it must not outlive the menu.
    if (buyButton) buyButton->onClick.Remove(buyListener);
}

std::optional<int> ShopMenu::NextToBuy(const std::set<std::int32_t>& owned, int total) {
    for (int i = 0; i < total; ++i)
        if (!owned.contains(i)) return i;
    return std::nullopt;
}

int ShopMenu::CurrentPrice() const {
    const int owned = static_cast<int>(Owned(GameSave::Instance().data).size());
    // With a first price of 400, one item owned gives 425 and three give 475.
    return firstPrice + PRICE_STEP * owned;
}

engine::Task<> ShopMenu::Show(MenuBase* last, bool immediate) {
    currentPage = 0;
    // A refresh still under way is joined, since a second one would hide and show the same items.
    if (!updateViewTask.IsValid() || updateViewTask.IsDone()) updateViewTask = UpdateViewTask(true);
    // Waits on a copy because UpdateViewTask clears the member when it ends.
    engine::Task<> filling = updateViewTask;
    co_await filling;
    co_await MenuBase::Show(last, immediate);
}

engine::Task<> ShopMenu::UpdateViewTask(bool firstView) {
    GameSave::Data& data = GameSave::Instance().data;
    const std::set<std::int32_t>& owned = Owned(data);
    const int total = Total();
    const int price = CurrentPrice();
    if (priceText) priceText->SetText(PriceText(price));
    if (buyButton) {
        buyButton->interactable = uISortBallGame && uISortBallGame->Coins() >= price;
        // Gone once everything is owned; the label keeps the next price.
        buyButton->GetGameObject().SetActive(static_cast<int>(owned.size()) < total);
    }

    const int shown = std::min(itemsPerPage, GridSize());
    std::vector<engine::Task<>> hiding;
    for (int i = 0; i < shown; ++i) hiding.push_back(ItemAt(i).Hide(firstView));
    // Every hide ends before any item changes, so no picture is swapped while its button is still
    // fading out.
    for (auto& task : hiding) co_await task;

    std::vector<engine::Task<>> showing;
    for (int i = 0; i < shown; ++i) {
        const int index = i + currentPage * itemsPerPage;
        if (index >= total) continue;  // past the last item: stays hidden
        ShopItem& item = ItemAt(i);
        // The lock comes before Show, which reads it from the padlock.
        item.SetLocked(!owned.contains(index));
        Present(i, index, data);
        showing.push_back(item.Show(firstView));
    }
    for (auto& task : showing) co_await task;
    updateViewTask = {};
}

engine::Task<> ShopMenu::Buy() {
    PlaySfx("reveal", "sfx");
    GameSave& save = GameSave::Instance();
    const std::optional<int> index = NextToBuy(Owned(save.data), Total());
    if (!index || !uISortBallGame) co_return;
    // Charged before the insert, because the price counts owned items: with one owned at a first
    // price of 400 this takes 425, afterwards it would take 450.
    uISortBallGame->SubCoins(CurrentPrice());
    Owned(save.data).insert(*index);
    OnBought(*index, save.data);
    // Copied back so that the new balance and the new item go into the same save.
    save.data.coins = uISortBallGame->Coins();
    save.Save();
    co_await UpdateViewTask(true);
}
