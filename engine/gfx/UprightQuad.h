// A quad of a picture standing upright: the part of its texture it shows, and where.
#pragma once

#include <optional>
#include <span>

#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Texture.h"

namespace engine::gfx {

struct UprightQuad {
    RectI part;  // texels
    RectF to;    // target pixels
    bool flipX = false;
    bool flipY = false;
    Color color;

    // The quad that DrawQuad draws from these corners, when it stands upright with its texture
    // upright on whole texels, all of one colour; none for any other geometry.
    static std::optional<UprightQuad> Of(const Texture& texture, std::span<const Vertex> vertices,
                                         std::span<const int> indices);
};

}  // namespace engine::gfx
