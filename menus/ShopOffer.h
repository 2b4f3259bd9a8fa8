// What the two shops share: the price label, the buy button's state and the next item on sale.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"

class ShopOffer final {
public:
    ShopOffer() = delete;

    // Each purchase puts the price of the next one up by this much.
    static constexpr int PRICE_STEP = 25;

    // A blank, the coin icon, then the price.
    static std::string PriceText(int price);
    // The price label, and the buy button: clickable with enough coins, gone once all is owned.
    static void Show(engine::ui::RichTextLabel* priceText, engine::ui::Button* buyButton, int price,
                     int coins, int owned, int total);
    // The item a purchase gets: the first one not owned, in order; none once all are owned. For a
    // save whose owned items have a gap, that fills the gap rather than selling an owned one again.
    static std::optional<int> NextToBuy(const std::set<std::int32_t>& owned, int total);
};
