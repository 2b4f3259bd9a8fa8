// The one provider of easing arithmetic for the value types tweens animate.
#pragma once

#include "tween/IEaseGeneric.h"

namespace vesk {

class EaseGeneric final : public IEaseGeneric<float> {
public:
    static EaseGeneric& P();  // made on first use

    float Ease(Easing::Functions easeFunction, const float& start, const float& end,
               float normalizedTime) const override;
    float Ease(const EaseCurve& function, const float& start, const float& end,
               float normalizedTime) const override;
    float Add(const float& a, const float& b) const override;

private:
    EaseGeneric() = default;
};

}  // namespace vesk
