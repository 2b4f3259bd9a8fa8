// A texture whose pixels live in memory to be read and written, then applied to the backend.
#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Texture.h"

namespace engine::gfx {

// Pixel (0, 0) is the bottom-left corner, rows go upward. Writes change only the memory copy;
// Apply() uploads it to the current backend, which a sprite or quad then draws.
class WritableTexture final {
public:
    WritableTexture(int width, int height, Color fill = Color::Clear());

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Reading outside the texture gives transparent black; writing there does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    const std::vector<Color>& GetPixels() const { return pixels_; }
    void SetPixels(std::vector<Color> pixels);  // ignored unless width × height of them

    void Apply();
    // The uploaded texture; nothing before the first Apply().
    const std::shared_ptr<Texture>& Uploaded() const { return texture_; }

private:
    int width_;
    int height_;
    std::vector<Color> pixels_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine::gfx
