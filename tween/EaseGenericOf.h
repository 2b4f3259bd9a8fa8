// The easing provider for one value type: the shared one where it serves, else one that refuses.
#pragma once

#include <stdexcept>
#include <type_traits>

#include "tween/EaseGeneric.h"

namespace vesk {

template <class T>
class EaseGenericOf final : public IEaseGeneric<T> {
public:
    // EaseGeneric::P() for the types it serves; for any other type an instance whose every
    // operation throws, so a tween of an unsupported type fails at its first ease.
    static IEaseGeneric<T>& P() {
        if constexpr (std::is_base_of_v<IEaseGeneric<T>, EaseGeneric>) {
            return EaseGeneric::P();
        } else {
            static EaseGenericOf instance;
            return instance;
        }
    }

    T Ease(Easing::Functions, const T&, const T&, float) const override { Refuse(); }
    T Ease(const EaseCurve&, const T&, const T&, float) const override { Refuse(); }
    T Add(const T&, const T&) const override { Refuse(); }

private:
    EaseGenericOf() = default;
    [[noreturn]] static void Refuse() {
        throw std::logic_error("Easing of this type is not supported");
    }
};

}  // namespace vesk
