// Placing a layout rectangle in its parent's rectangle.
#include "engine/ui/LayoutRect.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

// Turns anchors, pivot and size into a rectangle in the parent's frame, then adds the object's own
// scale, rotation and position as a separate map. The rectangle never includes that map, so
// children are laid out against the unscaled size. ParentRect answers the same question from
// outside a draw by laying out the whole canvas.
void LayoutRect::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    anchoredPosition = {0.0f, 0.0f};
}

Vector2 LayoutRect::Size(const gfx::RectF& parent) const {
    return {(anchorMax.x - anchorMin.x) * parent.width + sizeDelta.x,
            (anchorMax.y - anchorMin.y) * parent.height + sizeDelta.y};
}

gfx::RectF LayoutRect::RectInParent(const gfx::RectF& parent) const {
    const Vector2 size = Size(parent);
    // The anchors' reference point for the pivot: between the anchors, weighted by the pivot.
    const float refX =
        parent.x + parent.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x);
    const float refY =
        parent.y + parent.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y);
    const float pivotX = refX + anchoredPosition.x;
    const float pivotY = refY + anchoredPosition.y;
    // With a parent 180 wide at x 0, anchors and pivot at 0.5, size 100 and anchored position 10,
    // the pivot lies at 90 + 10 = 100 and the left edge at 50.
    return {pivotX - pivot.x * size.x, pivotY - pivot.y * size.y, size.x, size.y};
}

Affine2 LayoutRect::ToParent(const gfx::RectF& parent) const {
    const gfx::RectF r = RectInParent(parent);
    const Vector2 p{r.x + pivot.x * r.width, r.y + pivot.y * r.height};
    const GameObject& o = GetGameObject();
    const Vector3 s = o.LocalScale();
    const Vector3 offset = o.LocalPosition();
    const float angle = o.LocalRotation().EulerAngles().z;
    // Read from right to left: bring the pivot to the origin, scale and rotate there, then put it
    // back with the object's offset added. Without the first step the element would turn about the
    // frame's origin.
    return Affine2::Translate({p.x + offset.x, p.y + offset.y}) *
           Affine2::ScaleRotate({s.x, s.y}, angle) * Affine2::Translate({-p.x, -p.y});
}

gfx::RectF LayoutRect::ParentRect() const {
    const GameObject& self = GetGameObject();
    const Canvas* canvas = self.GetComponentInParent<Canvas>();
    if (!canvas) {
        return {};
    }
    const auto nodes = canvas->Layout({canvas->referenceWidth, canvas->referenceHeight});
    // The nearest element above gives the rectangle; plain objects between pass theirs on.
    for (const GameObject* o = self.Parent(); o && o != &canvas->GetGameObject(); o = o->Parent()) {
        // Layout lists only active elements, so an inactive ancestor has no node and the search
        // goes on above it.
        for (const Canvas::Node& n : nodes) {
            if (n.object == o) return n.rect;
        }
    }
    return {0.0f, 0.0f, canvas->referenceWidth, canvas->referenceHeight};
}

}  // namespace engine::ui
