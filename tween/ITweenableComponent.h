// A component that turns one tweened float into something of its own (a hue, a width, a frame).
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"

namespace vesk {

// Driven by the TweenAnimTweenable on the same object.
class ITweenableComponent : public engine::Component {
public:
    // Finds what it drives on the tween's target object; called once, when the tween is created.
    virtual void InitReferences(engine::GameObject& go) = 0;
    virtual void SetTweenValue(float value) = 0;

protected:
    ITweenableComponent() = default;
};

}  // namespace vesk
