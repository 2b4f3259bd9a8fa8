// A picture cut from a sprite sheet: its texture, rectangle, pivot and pixels per world unit.
#pragma once

#include <memory>
#include <string>

#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Texture.h"

namespace engine::gfx {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    RectI rect;           // in texture pixels from the top-left corner
    float pivotX = 0.5f;  // fraction of the rectangle from its left edge
    float pivotY = 0.5f;  // fraction of the rectangle from its bottom edge
    float pixelsPerUnit = 16.0f;

    float WorldWidth() const { return rect.width / pixelsPerUnit; }
    float WorldHeight() const { return rect.height / pixelsPerUnit; }
};

}  // namespace engine::gfx
