// An axis-aligned box collider around a local centre.
#pragma once

#include "engine/objects/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;

    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

    Shape WorldShape() const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::One();
};

}  // namespace engine
