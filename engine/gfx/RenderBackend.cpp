// The quad helper shared by every backend.
#include "engine/gfx/RenderBackend.h"

namespace engine::gfx {

void RenderBackend::DrawQuad(const Texture* texture, const Vertex (&corners)[4]) {
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(texture, corners, kIndices);
}

}  // namespace engine::gfx
