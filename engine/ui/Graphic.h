// Base of drawn interface elements (images, labels): colour, pointer blocking and drawing.
#pragma once

#include "engine/gfx/RenderBackend.h"
#include "engine/math/Color.h"
#include "engine/ui/Affine2.h"

namespace engine::ui {

// What a canvas hands an element to draw it: the element's frame in target pixels.
struct UiDrawContext {
    gfx::RenderBackend* backend = nullptr;
    Affine2 toPixels;            // element frame to target pixels (y down)
    gfx::RectF rect;             // the element's rectangle in its own frame
    float alpha = 1.0f;          // the product of the groups above
    float pixelsPerUnit = 1.0f;  // target pixels per canvas unit
};

// A mixin, so that labels can derive from the engine's text label as well.
class Graphic {
public:
    virtual ~Graphic() = default;

    Color color = Color::White();
    // A pointer press on it stops here (it counts as under the pointer for routing).
    bool raycastTarget = true;

    // The transition colour of a button on this element, times `color`.
    Color tint = Color::White();

    virtual void DrawUi(const UiDrawContext& context) = 0;
    virtual bool GraphicEnabled() const = 0;

protected:
    Graphic() = default;
};

}  // namespace engine::ui
