// A sprite's quad, placed through its object's transform.
#include "engine/gfx/SpriteRenderer.h"

#include "engine/objects/GameObject.h"

namespace engine {

// Cuts the sprite's rectangle out of its texture as a quad around the pivot, places each corner
// through the object's transform and the view, and hands the four to DrawQuad.
void SpriteRenderer::Draw(const RenderView& view) {
    if (!sprite_ || !sprite_->texture || color_.a <= 0.0f) {
        return;
    }
    const gfx::Sprite& s = *sprite_;
    // The pivot lies at local zero: 32 pixels at 16 per unit with pivotX 0.25 span from -0.5 to
    // 1.5.
    const float left = -s.pivotX * s.WorldWidth();
    const float right = left + s.WorldWidth();
    const float bottom = -s.pivotY * s.WorldHeight();
    const float top = bottom + s.WorldHeight();
    const auto tw = static_cast<float>(s.texture->Width());
    const auto th = static_cast<float>(s.texture->Height());
    float u0 = static_cast<float>(s.rect.x) / tw;
    float u1 = static_cast<float>(s.rect.x + s.rect.width) / tw;
    const float v0 = static_cast<float>(s.rect.y) / th;
    const float v1 = static_cast<float>(s.rect.y + s.rect.height) / th;
    // Swapping only the texture coordinates mirrors the picture inside unchanged corners, so the
    // image is not mirrored about the pivot.
    if (flipX_) {
        std::swap(u0, u1);
    }
    const GameObject& o = GetGameObject();
    const auto corner = [&](float x, float y, float u, float v) {
        const Vector2 p = view.WorldToPixel(o.TransformPoint({x, y, 0.0f}));
        return gfx::Vertex{p.x, p.y, u, v, color_};
    };
    const gfx::Vertex quad[4] = {corner(left, top, u0, v0), corner(right, top, u1, v0),
                                 corner(right, bottom, u1, v1), corner(left, bottom, u0, v1)};
    view.backend->DrawQuad(s.texture.get(), quad);
}

}  // namespace engine
