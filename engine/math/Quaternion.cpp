// Quaternion products and Euler-angle conversions.
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Turns degrees into unit quaternions, composes and applies them, and reads degrees back. Euler
// multiplies three AngleAxis turns and EulerAngles undoes exactly that product, so the order in
// one cannot change without the other. Rotating a vector and reading angles both assume unit
// length, and nothing here renormalizes a product.
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -450 becomes -90 here and 270 after the next line.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // fmod can land on 360 after rounding a tiny negative value
    return d >= 360.0f ? 0.0f : d;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float len = axis.Length();
    if (len == 0) return Identity();
    const float half = degrees * kDegToRad * 0.5f;
    // Dividing by the length lets the axis have any non-zero size: 90 degrees about (0, 2, 0)
    // gives y = w = 0.707.
    const float s = std::sin(half) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d) {
    const Quaternion qx = AngleAxis(d.x, {1, 0, 0});
    const Quaternion qy = AngleAxis(d.y, {0, 1, 0});
    const Quaternion qz = AngleAxis(d.z, {0, 0, 1});
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of qy * qx * qz: read the rotated basis back.
    const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    // asin yields only -90..90, so Euler(120, 0, 0) reads back as (60, 180, 180), the same
    // rotation in other angles.
    float ex = std::asin(sinX);
    float ey = 0;
    float ez = 0;
    // Near x = 90 or -90 the y and z turns share one axis and cannot be told apart: Euler(90, 30,
    // 10) reads back as about (90, 20, 0).
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // Gimbal lock: fold the whole turn into y.
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    }
    return {Wrap360(ex * kRadToDeg), Wrap360(ey * kRadToDeg), Wrap360(ez * kRadToDeg)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expands q * v * inverse(q) into two cross products. A 90 degree turn about y takes (0, 0, 1) to
// (1, 0, 0): t * w adds (1, 0, 0) and the last term cancels z.
Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

}  // namespace engine
