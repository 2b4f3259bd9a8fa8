// The pixel grid of the game's art: 16 pixels per world unit.
#pragma once

class PixelSettings final {
public:
    static constexpr int PIXELS_PER_UNIT = 16;
};
