// An interface element's layout rectangle: anchors in its parent, pivot, anchored position, size.
#pragma once

#include "engine/gfx/GfxTypes.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/ui/Affine2.h"

namespace engine::ui {

// Units are those of the canvas's reference size (the portrait canvas is 180 × 320). The anchors
// are fractions of the parent's rectangle; with both anchors equal the size is sizeDelta, else
// sizeDelta is added to the span between them. The anchored position places the pivot relative
// to the anchors' reference point. The object's local scale and z rotation turn the element about
// its pivot, and its local position (x, y) adds an offset, so object tweens move elements too.
class LayoutRect final : public Component {
public:
    LayoutRect() = default;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    // Anchors at the parent's corners and no size change: the element fills its parent.
    void Stretch();

    // The rectangle in the parent's frame, before scale and rotation: (x, y) its bottom-left.
    gfx::RectF RectInParent(const gfx::RectF& parent) const;
    Vector2 Size(const gfx::RectF& parent) const;
    // The map from this element's frame (where its rect is) into its parent's frame.
    Affine2 ToParent(const gfx::RectF& parent) const;
    // The rectangle its parent gives it on its canvas laid out at the canvas's reference size;
    // empty outside a canvas.
    gfx::RectF ParentRect() const;
};

}  // namespace engine::ui
