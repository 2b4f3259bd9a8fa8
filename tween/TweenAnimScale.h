// Tweens the local scale of its target.
#pragma once

#include "engine/math/Vector3.h"
#include "tween/TweenAnimGeneric.h"

class TweenAnimScale final : public vesk::TweenAnimGeneric<engine::Vector3> {
private:
    engine::Vector3 GetProperty() override;
    void SetProperty(const engine::Vector3& value) override;
};
