// Tweens a float and hands it to the ITweenableComponent on the tween's own object.
#pragma once

#include "engine/objects/Handle.h"
#include "tween/ITweenableComponent.h"
#include "tween/TweenAnimGeneric.h"

namespace vesk {

// The companion must be on the object before the tween is created: without it creation throws
// "ITweenableComponent is missing." and the tween stays uninitialised.
class TweenAnimTweenable final : public TweenAnimGeneric<float> {
private:
    void InitReferences(engine::GameObject& go) override;
    float GetProperty() override { return _value; }
    void SetProperty(const float& value) override;

    engine::Handle<ITweenableComponent> target;
    float _value = 0;  // the last value handed over
};

}  // namespace vesk
