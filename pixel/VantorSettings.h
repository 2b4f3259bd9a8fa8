// The portrait canvas and pixel grid constants the game's views are built on.
#pragma once

#include "engine/math/Vector3.h"

namespace Vantor {

class VantorSettings final {
public:
    static constexpr int PIXELS_PER_UNIT = 16;
    static constexpr int CANVAS_WIDTH = 180;
    static constexpr int CANVAS_HEIGHT = 320;
    static constexpr bool PIXEL_PERFECT_SPRITES = true;
    static constexpr float PIXEL_GRID = 0.0625f;
    static constexpr float TILE_SCALE_AXIS = 1.015625f;

    static constexpr engine::Vector3 TILE_SCALE_VECTOR3() {
        return {TILE_SCALE_AXIS, TILE_SCALE_AXIS, 1.0f};
    }
};

}  // namespace Vantor
