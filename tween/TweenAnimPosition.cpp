// Position as the tweened property, on a layout rectangle when the target has one.
#include "tween/TweenAnimPosition.h"

// Chooses which position is tweened: the anchored position while the layout rectangle found here
// still exists, else the object's own position. Both accessors check again on each call, so
// without a target a read gives a default vector and a write does nothing.
void TweenAnimPosition::InitReferences(engine::GameObject& go) {
    layoutRect = go.GetComponent<engine::ui::LayoutRect>();
}

engine::Vector3 TweenAnimPosition::GetProperty() {
    if (const engine::ui::LayoutRect* rect = layoutRect.Get()) {
        return {rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
    }
    const engine::GameObject* go = InternalTarget();
    return go ? go->Position() : engine::Vector3();
}

void TweenAnimPosition::SetProperty(const engine::Vector3& value) {
    if (engine::ui::LayoutRect* rect = layoutRect.Get()) {
        rect->anchoredPosition = {value.x, value.y};
    } else if (engine::GameObject* go = InternalTarget()) {
        go->SetPosition(value);
    }
}
