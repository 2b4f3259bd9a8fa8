// Memory pixels of a writable texture and their upload.
#include "engine/gfx/WritableTexture.h"

#include <algorithm>

#include "engine/gfx/Graphics.h"

namespace engine::gfx {

// Keeps an editable grid of colours in memory, bounds-checked per pixel, which Apply() converts
// and copies to a backend texture. Negative sizes become zero, and the size stays fixed
// afterwards.
WritableTexture::WritableTexture(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Color WritableTexture::GetPixel(int x, int y) const {
    return Contains(x, y) ? pixels_[static_cast<std::size_t>(y) * width_ + x] : Color::Clear();
}

void WritableTexture::SetPixel(int x, int y, const Color& color) {
    if (Contains(x, y)) {
        pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
    }
}

void WritableTexture::SetPixels(std::vector<Color> pixels) {
    if (pixels.size() == pixels_.size()) {
        pixels_ = std::move(pixels);
    }
}

void WritableTexture::Apply() {
    RenderBackend& backend = Graphics::Backend();
    // Made once and refilled by later calls, so whoever holds Uploaded() sees the new pixels
    // without fetching it again.
    if (!texture_) {
        texture_ = backend.CreateTexture(width_, height_, TextureKind::Streaming);
    }
    // The backend takes rows from the top; ours go upward from the bottom.
    std::vector<Color32> rows(pixels_.size());
    // Each output row reads its mirror row: with height 3, rows 0, 1 and 2 come from memory rows
    // 2, 1 and 0.
    for (int y = 0; y < height_; ++y) {
        const auto* from = &pixels_[static_cast<std::size_t>(height_ - 1 - y) * width_];
        std::transform(from, from + width_, &rows[static_cast<std::size_t>(y) * width_], ToColor32);
    }
    backend.UploadPixels(*texture_, rows);
}

}  // namespace engine::gfx
