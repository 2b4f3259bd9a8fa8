// An interface image: a sprite (or a plain colour) stretched over its layout rectangle.
#pragma once

#include <memory>

#include "engine/gfx/Sprite.h"
#include "engine/objects/Component.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image final : public Component, public Graphic {
public:
    Image() = default;

    std::shared_ptr<const gfx::Sprite> sprite;  // none: a plain rectangle of `color`
    // Keeps the sprite's proportions inside the rectangle, centred.
    bool preserveAspect = false;

    void DrawUi(const UiDrawContext& context) override;
    bool GraphicEnabled() const override { return Enabled(); }
};

}  // namespace engine::ui
