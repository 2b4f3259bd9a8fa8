// Builds the helper pet's part of the main scene: pet, bubble, call button, hand and its two
// screens.
#pragma once

#include "engine/routines/Task.h"

class Pet;

class PetBuilder final {
public:
    PetBuilder() = delete;

    // Layout: the pet owns the lower edge of the portrait view, just above the advert banner;
    // the hand draws over the board in the world; the screens cover the whole view.
    static constexpr float BANNER_HEIGHT = 28.0f;
    // Over the HUD, under the pause menu, the top bar and the level complete screen.
    static constexpr int CANVAS_ORDER = 15;

    // Call after the game controller exists: every part finds it at its creation.
    static Pet* Build();

    // Openers of the command line's --open: each ends once its screen has faded in.
    // The buy-moves screen comes up as the player calls the pet (tapping the call button where
    // the level has one); the rate-us prompt as the pet asks its question.
    static engine::Task<bool> OpenBuyMoves();
    static engine::Task<bool> OpenRateUs();
};
