// Drawing an image's quad through its element frame.
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine::ui {

// Multiplies the image's colour by the button tint and the group alpha, fits the sprite into the
// layout rectangle, and sends one quad in target pixels to the backend. Without a sprite texture
// it passes a null texture and the full 0 to 1 range, and a fully transparent result draws
// nothing.
void Image::DrawUi(const UiDrawContext& ctx) {
    Color c = color * tint;
    c.a *= ctx.alpha;
    if (c.a <= 0.0f) {
        return;
    }
    gfx::RectF r = ctx.rect;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    const gfx::Texture* texture = nullptr;
    if (sprite && sprite->texture) {
        texture = sprite->texture.get();
        const auto tw = static_cast<float>(texture->Width());
        const auto th = static_cast<float>(texture->Height());
        u0 = static_cast<float>(sprite->rect.x) / tw;
        u1 = static_cast<float>(sprite->rect.x + sprite->rect.width) / tw;
        v0 = static_cast<float>(sprite->rect.y) / th;
        v1 = static_cast<float>(sprite->rect.y + sprite->rect.height) / th;
        if (preserveAspect && sprite->rect.height > 0 && r.height > 0) {
            const float aspect =
                static_cast<float>(sprite->rect.width) / static_cast<float>(sprite->rect.height);
            // The width is limited by whichever side runs out first: a 32 × 16 sprite in a 100 ×
            // 100 box has aspect 2, so w is 100, h is 50 and y moves up by 25.
            const float w = std::min(r.width, r.height * aspect);
            const float h = w / aspect;
            r = {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
        }
    }
    const auto corner = [&](float x, float y, float u, float v) {
        const Vector2 p = ctx.toPixels.Apply({x, y});
        return gfx::Vertex{p.x, p.y, u, v, c};
    };
    // The element frame has y up, so its upper edge takes v0, the sprite's smaller v.
    const gfx::Vertex quad[4] = {corner(r.x, r.y + r.height, u0, v0),
                                 corner(r.x + r.width, r.y + r.height, u1, v0),
                                 corner(r.x + r.width, r.y, u1, v1), corner(r.x, r.y, u0, v1)};
    ctx.backend->DrawQuad(texture, quad);
}

}  // namespace engine::ui
