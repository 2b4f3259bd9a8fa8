// Moves a child smoothly between its parent's physics steps instead of in steps.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace vesk {

// The parent moves on the fixed step; drawn at the frame rate it would judder. Every frame the
// child is placed between the parent's last two step positions (and rotations) by how far the
// frame is past the last step, keeping its offset from the parent turned with the parent.
class SmoothMovement final : public engine::Component {
public:
    SmoothMovement() = default;

    // Takes the offset from the parent as it is now, then Sync(); runs whenever it is enabled.
    void Init();
    // Forgets the motion so far: both remembered steps are the parent as it is now.
    void Sync();

protected:
    void OnEnable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    engine::Vector3 p0;
    engine::Vector3 p1;
    engine::Vector3 offset;
    engine::Quaternion q0;
    engine::Quaternion q1;
};

}  // namespace vesk
