// Colours the scenes share: the dark backdrop the board reads well on.
#pragma once

#include "engine/Color.h"

struct SceneColors final {
    static constexpr engine::Color BACKDROP{0x16 / 255.0f, 0x1a / 255.0f, 0x30 / 255.0f, 1.0f};
};
