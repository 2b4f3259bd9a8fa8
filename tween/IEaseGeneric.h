// The per-type arithmetic a typed tween needs: easing between two values and adding them.
#pragma once

#include "tween/EaseCurve.h"
#include "tween/Easing.h"

namespace vesk {

template <class T>
class IEaseGeneric {
public:
    IEaseGeneric(const IEaseGeneric&) = delete;
    IEaseGeneric& operator=(const IEaseGeneric&) = delete;
    virtual ~IEaseGeneric() = default;

    // No clamping: factors outside 0..1 (Back, Elastic, a custom curve) overshoot start and end.
    virtual T Ease(Easing::Functions easeFunction, const T& start, const T& end,
                   float normalizedTime) const = 0;
    virtual T Ease(const EaseCurve& function, const T& start, const T& end,
                   float normalizedTime) const = 0;
    virtual T Add(const T& a, const T& b) const = 0;

protected:
    IEaseGeneric() = default;
};

}  // namespace vesk
