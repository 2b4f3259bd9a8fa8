// A tween that eases a value of one type between a start and an end and writes it into a property.
#pragma once

#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/objects/Handle.h"
#include "tween/EaseCurve.h"
#include "tween/EaseGenericOf.h"
#include "tween/Easing.h"
#include "tween/TweenAnimBase.h"

namespace vesk {

// T is float, engine::Vector3 or engine::Color; any other type fails at its first ease.
template <typename T>
class TweenAnimGeneric : public TweenAnimBase {
public:
    static T Ease(Easing::Functions easeFunction, const T& start, const T& end,
                  float normalizedTime) {
        return EaseGenericOf<T>::P().Ease(easeFunction, start, end, normalizedTime);
    }
    static T Ease(const EaseCurve& function, const T& start, const T& end, float normalizedTime) {
        return EaseGenericOf<T>::P().Ease(function, start, end, normalizedTime);
    }

    T to{};                 // the target value, or the offset when relative
    bool relative = false;  // to is added to the base value

protected:
    TweenAnimGeneric() = default;

    void CustomInit(engine::GameObject& go) override {
        internalTarget = &go;
        InitReferences(go);
        original = GetProperty();
        InitializeStartAndEndReferences();
    }

    void OnChangeState(State newState) override {
        if (newState == State::WAITING && waitMode == WaitMode::Initial) {
            SetProperty(reverseFlag ? end : start);
        }
    }

    void SetTime(float normalizedTime) override {
        SetProperty(useCustomFunction ? Ease(customFunction, start, end, normalizedTime)
                                      : Ease(easeFunction, start, end, normalizedTime));
    }

    void InitializeStartAndEndReferences() override {
        // Initial: every run starts from the value at creation; Unaffected: from where it stands.
        const T base = waitMode == WaitMode::Initial ? original : GetProperty();
        const T target = relative ? EaseGenericOf<T>::P().Add(base, to) : to;
        start = base;
        end = target;
        if (invertToFrom) {
            std::swap(start, end);
        }
    }

    // Finds what is animated on the target object; called once, at creation.
    virtual void InitReferences(engine::GameObject& /*go*/) {}
    virtual T GetProperty() { return T{}; }
    virtual void SetProperty(const T& /*value*/) {}

    // The target object found at creation; empty before, or once it is gone.
    engine::GameObject* InternalTarget() const { return internalTarget.Get(); }

private:
    T original{};
    T start{};
    T end{};
    engine::Handle<engine::GameObject> internalTarget;
};

}  // namespace vesk
