// The pivot change that keeps the rectangle where it is.
#include "pixel/LayoutRectExtensions.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Affine2.h"

void LayoutRectExtensions::SetPivot(engine::ui::LayoutRect* target, engine::Vector2 pivot) {
    if (!target) {
        return;
    }
    const engine::gfx::RectF parent = target->ParentRect();
    const engine::Vector2 size = target->Size(parent);
    const engine::Vector2 d = pivot - target->pivot;
    const engine::GameObject& o = target->GetGameObject();
    const engine::Vector3 scale = o.LocalScale();
    const auto turn =
        engine::ui::Affine2::ScaleRotate({scale.x, scale.y}, o.LocalRotation().EulerAngles().z);
    // The pivot moves by d × size through the element's scale and rotation; the anchors'
    // reference point, which follows the pivot between stretched anchors, moves on its own.
    const engine::Vector2 pivotMove = turn.Apply({d.x * size.x, d.y * size.y});
    const engine::Vector2 referenceMove{
        (target->anchorMax.x - target->anchorMin.x) * d.x * parent.width,
        (target->anchorMax.y - target->anchorMin.y) * d.y * parent.height};
    target->pivot = pivot;
    target->anchoredPosition += pivotMove - referenceMove;
}
