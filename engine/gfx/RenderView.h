// How one camera maps the world onto its target while it draws: what renderers are given.
#pragma once

#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/RenderBackend.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;

struct RenderView {
    gfx::RenderBackend* backend = nullptr;
    const Camera* camera = nullptr;
    gfx::RectF viewport;          // in target pixels, top-left origin
    Vector2 center;               // the world point at the viewport's centre
    float pixelsPerUnit = 16.0f;  // target pixels per world unit

    // World to target pixels (y down).
    Vector2 WorldToPixel(Vector3 world) const {
        return {viewport.x + viewport.width * 0.5f + (world.x - center.x) * pixelsPerUnit,
                viewport.y + viewport.height * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }
    Vector3 PixelToWorld(Vector2 pixel) const {
        return {center.x + (pixel.x - viewport.x - viewport.width * 0.5f) / pixelsPerUnit,
                center.y - (pixel.y - viewport.y - viewport.height * 0.5f) / pixelsPerUnit, 0.0f};
    }
};

}  // namespace engine
