// Draws a sprite at its object: pivot on the object's position, 16 pixels per unit, tinted.
#pragma once

#include <memory>

#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/math/Color.h"

namespace engine {

class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;

    const std::shared_ptr<const gfx::Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const gfx::Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }

    void Draw(const RenderView& view) override;

private:
    std::shared_ptr<const gfx::Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
};

}  // namespace engine
