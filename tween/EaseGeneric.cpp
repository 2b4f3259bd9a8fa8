// Easing arithmetic: interpolation by the eased factor, per component, without clamping.
#include "tween/EaseGeneric.h"

namespace vesk {

EaseGeneric& EaseGeneric::P()
{
    static EaseGeneric instance;
    return instance;
}

float EaseGeneric::Ease(Easing::Functions easeFunction, const float& start, const float& end,
                        float normalizedTime) const
{
    return start + (end - start) * Easing::Ease(easeFunction, normalizedTime, 0, 1, 1);
}

float EaseGeneric::Ease(const EaseCurve& function, const float& start, const float& end,
                        float normalizedTime) const
{
    return start + (end - start) * function.Evaluate(normalizedTime);
}

float EaseGeneric::Add(const float& a, const float& b) const
{
    return a + b;
}

}  // namespace vesk
