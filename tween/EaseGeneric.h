// The one provider of easing arithmetic for the value types tweens animate.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "tween/IEaseGeneric.h"

namespace vesk {

// Floats, 3-vectors (per component) and colours (per channel, alpha included).
class EaseGeneric final : public IEaseGeneric<float>,
                          public IEaseGeneric<engine::Vector3>,
                          public IEaseGeneric<engine::Color> {
public:
    // EaseGenericOf hands out this same instance for a type whose IEaseGeneric is among the bases
    // above. The reference is to a shared static, so callers must not delete it.
    static EaseGeneric& P();  // made on first use

    // Takes the end value itself, unlike Easing::Ease, which takes the change. normalizedTime is
    // elapsed time over duration, so 0 is the start and 1 the end.
    float Ease(Easing::Functions easeFunction, const float& start, const float& end,
               float normalizedTime) const override;
    // Chosen over the function above by the type of the first argument alone; the other parameters
    // mean the same.
    float Ease(const EaseCurve& function, const float& start, const float& end,
               float normalizedTime) const override;
    float Add(const float& a, const float& b) const override;

    engine::Vector3 Ease(Easing::Functions easeFunction, const engine::Vector3& start,
                         const engine::Vector3& end, float normalizedTime) const override;
    engine::Vector3 Ease(const EaseCurve& function, const engine::Vector3& start,
                         const engine::Vector3& end, float normalizedTime) const override;
    // A plain sum with no easing or time involved.
    engine::Vector3 Add(const engine::Vector3& a, const engine::Vector3& b) const override;

    engine::Color Ease(Easing::Functions easeFunction, const engine::Color& start,
                       const engine::Color& end, float normalizedTime) const override;
    engine::Color Ease(const EaseCurve& function, const engine::Color& start,
                       const engine::Color& end, float normalizedTime) const override;
    engine::Color Add(const engine::Color& a, const engine::Color& b) const override;

private:
    // Private, so that other code has to go through P() to reach an instance.
    EaseGeneric() = default;
};

}  // namespace vesk
