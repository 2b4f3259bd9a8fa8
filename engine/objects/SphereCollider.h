// A sphere collider around a local centre.
#pragma once

#include "engine/objects/Collider.h"

namespace engine {

// Keeps a sphere in its object's local space; WorldShape derives the world shape on each call, so
// a changed centre or radius counts from the next test.
class SphereCollider final : public Collider {
public:
    SphereCollider() = default;

    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    Shape WorldShape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
