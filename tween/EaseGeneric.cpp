// Easing arithmetic: interpolation by the eased factor, per component, without clamping.
#include "tween/EaseGeneric.h"

namespace vesk {

namespace {

// Turns a normalised time into a factor and moves floats, vectors and colours from start to end by
// it. A named function is evaluated with begin 0, change 1 and duration 1, so its result is the
// factor itself; a custom curve supplies the factor as its value. Every Ease overload then ends in
// the Lerp for its type, and the vector and colour versions apply the float one to each component.
float Factor(Easing::Functions easeFunction, float normalizedTime) {
    return Easing::Ease(easeFunction, normalizedTime, 0, 1, 1);
}

// Factors outside 0 to 1 carry on past the ends: from 10 to 20, a factor of 1.1 gives 21. Back and
// Elastic need this for their overshoot.
float Lerp(float start, float end, float f) {
    return start + (end - start) * f;
}

engine::Vector3 Lerp(const engine::Vector3& start, const engine::Vector3& end, float f) {
    return {Lerp(start.x, end.x, f), Lerp(start.y, end.y, f), Lerp(start.z, end.z, f)};
}

// Alpha moves like the other channels, and an overshooting factor can take a channel outside the
// range of its two ends.
engine::Color Lerp(const engine::Color& start, const engine::Color& end, float f) {
    return {Lerp(start.r, end.r, f), Lerp(start.g, end.g, f), Lerp(start.b, end.b, f),
            Lerp(start.a, end.a, f)};
}

}  // namespace

EaseGeneric& EaseGeneric::P() {
    // A function-local static is initialised once, even when threads race to the first call.
    static EaseGeneric instance;
    return instance;
}

float EaseGeneric::Ease(Easing::Functions easeFunction, const float& start, const float& end,
                        float normalizedTime) const {
    return Lerp(start, end, Factor(easeFunction, normalizedTime));
}

// The curve's last value decides where the motion ends: a curve that finishes at 0.5 stops halfway
// between start and end.
float EaseGeneric::Ease(const EaseCurve& function, const float& start, const float& end,
                        float normalizedTime) const {
    return Lerp(start, end, function.Evaluate(normalizedTime));
}

float EaseGeneric::Add(const float& a, const float& b) const {
    return a + b;
}

// The factor is computed once and shared by x, y and z, so the components stay in step.
engine::Vector3 EaseGeneric::Ease(Easing::Functions easeFunction, const engine::Vector3& start,
                                  const engine::Vector3& end, float normalizedTime) const {
    return Lerp(start, end, Factor(easeFunction, normalizedTime));
}

engine::Vector3 EaseGeneric::Ease(const EaseCurve& function, const engine::Vector3& start,
                                  const engine::Vector3& end, float normalizedTime) const {
    return Lerp(start, end, function.Evaluate(normalizedTime));
}

engine::Vector3 EaseGeneric::Add(const engine::Vector3& a, const engine::Vector3& b) const {
    return a + b;
}

engine::Color EaseGeneric::Ease(Easing::Functions easeFunction, const engine::Color& start,
                                const engine::Color& end, float normalizedTime) const {
    return Lerp(start, end, Factor(easeFunction, normalizedTime));
}

engine::Color EaseGeneric::Ease(const EaseCurve& function, const engine::Color& start,
                                const engine::Color& end, float normalizedTime) const {
    return Lerp(start, end, function.Evaluate(normalizedTime));
}

engine::Color EaseGeneric::Add(const engine::Color& a, const engine::Color& b) const {
    return a + b;
}

}  // namespace vesk
