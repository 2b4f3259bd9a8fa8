// Colours the scenes share: the dark backdrop the board reads well on, and the interface's text
// colours.
#pragma once

#include "engine/math/Color.h"

struct SceneColors final {
    static constexpr engine::Color BACKDROP{0x16 / 255.0f, 0x1a / 255.0f, 0x30 / 255.0f, 1.0f};
    // Outlines, and text on gold surfaces.
    static constexpr engine::Color INK{0x0e / 255.0f, 0x10 / 255.0f, 0x22 / 255.0f, 1.0f};
    // Around the view in a window of another shape: the backdrop's deepest shade, so the bars
    // read as a frame beside the board and beside a dimmed screen alike.
    static constexpr engine::Color BARS = INK;
    // Text on panels and blue buttons.
    static constexpr engine::Color CREAM{1.0f, 0xf6 / 255.0f, 0xe0 / 255.0f, 1.0f};
    // Coins, titles and the level number.
    static constexpr engine::Color GOLD{1.0f, 0xc5 / 255.0f, 0x31 / 255.0f, 1.0f};
};
