// Local scale as the tweened property.
#include "tween/TweenAnimScale.h"

// Reads and writes the scale directly on the target; without one, a read gives one on each axis
// and a write does nothing.
engine::Vector3 TweenAnimScale::GetProperty() {
    const engine::GameObject* go = InternalTarget();
    return go ? go->LocalScale() : engine::Vector3::One();
}

void TweenAnimScale::SetProperty(const engine::Vector3& value) {
    if (engine::GameObject* go = InternalTarget()) {
        go->SetLocalScale(value);
    }
}
