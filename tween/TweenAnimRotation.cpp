// Reads the rotation back as angles and writes a rotation built from the tweened angles.
#include "tween/TweenAnimRotation.h"

#include "engine/math/Quaternion.h"

engine::Vector3 TweenAnimRotation::GetProperty() {
    const engine::GameObject* go = InternalTarget();
    return go ? go->Rotation().EulerAngles() : engine::Vector3();
}

void TweenAnimRotation::SetProperty(const engine::Vector3& value) {
    if (engine::GameObject* go = InternalTarget()) {
        go->SetRotation(engine::Quaternion::Euler(value));
    }
}
