// How a price in coins reads wherever something is bought: the shops and the pet's help offer.
#pragma once

#include <string>

// A blank, the coin icon of the sprite set "font_icos", then the price in decimal digits; not a
// translation key, so it is set on its label as it is.
inline std::string PriceText(int price) {
    return " <sprite=\"font_icos\" name=\"coin\">" + std::to_string(price);
}
