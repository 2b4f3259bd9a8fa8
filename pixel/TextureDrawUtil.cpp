// Integer line drawing and fills on writable textures.
#include "pixel/TextureDrawUtil.h"

#include <cstdlib>
#include <vector>

namespace vesk {

void TextureDrawUtil::Line(engine::gfx::WritableTexture& tex, int x0, int y0, int x1, int y1,
                           engine::Color col) {
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    const int sx = x1 >= x0 ? 1 : -1;
    const int sy = y1 >= y0 ? 1 : -1;
    int x = x0;
    int y = y0;
    tex.SetPixel(x, y, col);
    // Step along the longer axis so the line has no gaps. Equal lengths, a single point among
    // them, take the other branch, where a point's loop never runs.
    if (2 * dx > 2 * dy) {
        // The sign of e decides when y moves too. From (0,0) to (4,2), e starts at 0 and then
        // alternates between -4 and 0, giving (1,1), (2,1), (3,2), (4,2).
        int e = 2 * dy - dx;
        while (x != x1) {
            x += sx;
            const int old = e;
            if (old >= 0) y += sy;
            tex.SetPixel(x, y, col);
            e += 2 * dy;
            if (old >= 0) e -= 2 * dx;
        }
    } else {
        // The same steps with the axes swapped: y moves each time, x only when e was not negative.
        int e = 2 * dx - dy;
        while (y != y1) {
            const int old = e;
            if (old >= 0) x += sx;
            y += sy;
            tex.SetPixel(x, y, col);
            e += 2 * dx;
            if (old >= 0) e -= 2 * dy;
        }
    }
}

void TextureDrawUtil::Fill(engine::gfx::WritableTexture& tex, engine::Color color) {
    std::vector<engine::Color> pixels = tex.GetPixels();
    // Keeps the element count, so the array handed back still matches the texture's size.
    pixels.assign(pixels.size(), color);
    tex.SetPixels(std::move(pixels));
}

void TextureDrawUtil::RectFill(engine::gfx::WritableTexture& tex, engine::Color color, int x, int y,
                               int width, int height) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            tex.SetPixel(column, row, color);
        }
    }
}

}  // namespace vesk
