// Base of the trigger colliders: an area on its object that reports overlaps on the fixed step.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Physics.h"

namespace engine {

// Only triggers are simulated: a pair of colliders on different objects, at least one of them a
// trigger, both enabled on active objects, raises OnTriggerEnter, OnTriggerStay each fixed step
// while they overlap, and OnTriggerExit on the components of both objects. Rotation is ignored:
// boxes stay axis-aligned, spheres take the largest scale.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger) { isTrigger_ = trigger; }

    // World-space shape: an axis-aligned box, or a sphere (then halfExtents.x is the radius).
    struct Shape {
        bool sphere = false;
        Vector3 center;
        Vector3 halfExtents;
    };
    virtual Shape WorldShape() const = 0;

protected:
    Collider();

private:
    bool isTrigger_ = false;
    Registration<Physics> listed_;
};

}  // namespace engine
