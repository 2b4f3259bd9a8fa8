// The tint of a target object, wherever it lives: a sprite's colour, an interface graphic's, or
// another renderer's "_Color".
#pragma once

#include <optional>

#include "engine/gfx/MaterialPropertyBlock.h"
#include "engine/gfx/Renderer.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Handle.h"
#include "engine/ui/Graphic.h"

// A sprite renderer wins over an interface graphic on the same object, and the graphic over any
// other renderer. Such a renderer is read through its shared material and written through a
// property block of its own, so the other renderers sharing that material keep their colour.
// A target with none of these reads white and takes no writes.
class TintTarget final {
public:
    TintTarget() = default;
    explicit TintTarget(engine::GameObject& go);

    engine::Color GetColor() const;
    void SetColor(const engine::Color& color);

private:
    engine::Handle<engine::Renderer> myRenderer;
    engine::Handle<engine::Component> uiGraphicOwner;  // the component that is the graphic
    engine::ui::Graphic* uiGraphic = nullptr;          // valid while uiGraphicOwner lives
    std::optional<engine::MaterialPropertyBlock> mpb;  // made at the first write that needs it
};
