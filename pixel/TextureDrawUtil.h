// Drawing lines and filled rectangles into the pixels of a writable texture.
#pragma once

#include "engine/gfx/WritableTexture.h"
#include "engine/math/Color.h"

namespace vesk {

// Pixel coordinates from the bottom-left corner; pixels outside the texture are skipped. Nothing
// is uploaded: the caller applies the texture when it has finished drawing.
class TextureDrawUtil final {
public:
    // Bresenham's line in its integer form, both end points drawn.
    static void Line(engine::gfx::WritableTexture& tex, int x0, int y0, int x1, int y1,
                     engine::Color col);
    static void Fill(engine::gfx::WritableTexture& tex, engine::Color color);
    // `height` rows from row y upward, columns x to x + width - 1; nothing when either is <= 0.
    static void RectFill(engine::gfx::WritableTexture& tex, engine::Color color, int x, int y,
                         int width, int height);
};

}  // namespace vesk
