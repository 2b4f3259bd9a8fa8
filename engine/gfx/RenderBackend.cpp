// The helpers shared by every backend: quads, whole-texture uploads and read-backs.
#include "engine/gfx/RenderBackend.h"

namespace engine::gfx {

void RenderBackend::DrawQuad(const Texture* texture, const Vertex (&corners)[4]) {
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(texture, corners, kIndices);
}

void RenderBackend::UploadPixels(Texture& texture, std::span<const Color32> pixels) {
    UploadPixels(texture, {0, 0, texture.Width(), texture.Height()}, pixels);
}

std::vector<Color32> RenderBackend::ReadPixels() {
    const Size size = TargetSize();
    return ReadPixels({0, 0, size.width, size.height});
}

}  // namespace engine::gfx
