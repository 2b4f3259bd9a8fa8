// Tweens the world rotation of its target as Euler angles in degrees.
#pragma once

#include "engine/math/Vector3.h"
#include "tween/TweenAnimGeneric.h"

class TweenAnimRotation final : public vesk::TweenAnimGeneric<engine::Vector3> {
private:
    engine::Vector3 GetProperty() override;
    void SetProperty(const engine::Vector3& value) override;
};
