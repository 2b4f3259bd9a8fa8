// Drives the hue of its target's tint from a tweened value, keeping saturation and brightness.
#pragma once

#include "tween/ITweenableComponent.h"
#include "tween/TintTarget.h"

class HueChanger final : public vesk::ITweenableComponent {
public:
    void InitReferences(engine::GameObject& go) override { tint = TintTarget(go); }
    // value is the hue from 0 to 1 (wrapping outside); the colour is written opaque.
    void SetTweenValue(float value) override;

private:
    void UpdateColor();

    TintTarget tint;
    float _value = 0;
};
