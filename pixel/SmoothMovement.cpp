// Interpolating the parent's last two physics steps for the child.
#include "pixel/SmoothMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"

namespace vesk {
namespace {

// The normalised linear blend, along the shorter way round.
engine::Quaternion Nlerp(engine::Quaternion a, engine::Quaternion b, float t) {
    // q and -q are the same rotation, so a negative dot product means the two lie on opposite
    // halves; negating b makes the blend take the short way.
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    engine::Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                         a.w + (b.w - a.w) * t};
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // A blend of zero length cannot be normalised, so a comes back instead of a division by zero.
    return length > 0.0f
               ? engine::Quaternion{q.x / length, q.y / length, q.z / length, q.w / length}
               : a;
}

}  // namespace

void SmoothMovement::OnEnable() {
    Init();
}

void SmoothMovement::Init() {
    const engine::GameObject* parent = GetGameObject().Parent();
    offset = parent ? GetGameObject().Position() - parent->Position() : engine::Vector3{};
    // Both remembered steps start at the parent's present pose, so frames before the next fixed
    // step do not blend from a stale one.
    Sync();
}

void SmoothMovement::Sync() {
    if (const engine::GameObject* parent = GetGameObject().Parent()) {
        p0 = p1 = parent->Position();
        q0 = q1 = parent->Rotation();
    }
}

void SmoothMovement::FixedUpdate() {
    if (const engine::GameObject* parent = GetGameObject().Parent()) {
        // The newer step must move down to p0 before p1 is overwritten, or both would hold the
        // same position and nothing would be blended.
        p0 = p1;
        p1 = parent->Position();
        q0 = q1;
        q1 = parent->Rotation();
    }
}

void SmoothMovement::LateUpdate() {
    const engine::GameObject* parent = GetGameObject().Parent();
    if (!parent) {
        return;
    }
    const engine::Time& time = engine::Time::Get();
    const double step = time.FixedDeltaTime();
    // With a step of 0.02 s and a frame 0.005 s past it, f is 0.25, a quarter of the way from p0
    // to p1. The clamp stops the child from running ahead of p1, and a step of zero puts it right
    // on p1.
    const float f = step > 0.0
                        ? static_cast<float>(std::clamp(
                              (time.PreciseGameTime() - time.PreciseFixedTime()) / step, 0.0, 1.0))
                        : 1.0f;
    engine::GameObject& self = GetGameObject();
    self.SetPosition(p0 + (p1 - p0) * f + parent->Rotation() * offset);
    self.SetRotation(Nlerp(q0, q1, f));
}

}  // namespace vesk
