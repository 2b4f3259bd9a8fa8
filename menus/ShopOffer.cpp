// The shops' price label, buy button and next item.
#include "menus/ShopOffer.h"

#include "engine/objects/GameObject.h"

// Keeps no state: prices, coins and counts all come from the caller, and Show handles a null label
// and a null button separately.
std::string ShopOffer::PriceText(int price) {
    return " <sprite=\"font_icos\" name=\"coin\">" + std::to_string(price);
}

void ShopOffer::Show(engine::ui::RichTextLabel* priceText, engine::ui::Button* buyButton, int price,
                     int coins, int owned, int total) {
    if (priceText) priceText->SetText(PriceText(price));
    if (!buyButton) return;
    buyButton->interactable = coins >= price;
    buyButton->GetGameObject().SetActive(owned < total);
}

std::optional<int> ShopOffer::NextToBuy(const std::set<std::int32_t>& owned, int total) {
    // With 0, 1 and 3 owned out of 5, the search stops at 2.
    for (int i = 0; i < total; ++i)
        if (!owned.contains(i)) return i;
    return std::nullopt;
}
