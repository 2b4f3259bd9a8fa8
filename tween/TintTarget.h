// The tint of a target object, wherever it lives: a sprite's colour or an interface graphic's.
#pragma once

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/gfx/Renderer.h"
#include "engine/ui/Graphic.h"

// A sprite renderer wins over an interface graphic on the same object. Other renderers carry
// no colour of their own in our engine, so a target with neither reads white and takes no writes.
class TintTarget final {
public:
    TintTarget() = default;
    explicit TintTarget(engine::GameObject& go);

    engine::Color GetColor() const;
    void SetColor(const engine::Color& color) const;

private:
    engine::Handle<engine::Renderer> myRenderer;
    engine::Handle<engine::Component> uiGraphicOwner;  // the component that is the graphic
    engine::ui::Graphic* uiGraphic = nullptr;          // valid while uiGraphicOwner lives
};
