// Builds the helper pet's part of the main scene: pet, bubble, call button, hand and its two screens.
#pragma once

class Pet;

class PetBuilder final {
public:
    PetBuilder() = delete;

    // Layout: the pet owns the lower edge of the portrait view, just above the advert banner;
    // the hand draws over the board in the world; the screens cover the whole view.
    static constexpr float BANNER_HEIGHT = 28.0f;

    // Call after the game controller exists: every part finds it at its creation.
    static Pet* Build();
};
