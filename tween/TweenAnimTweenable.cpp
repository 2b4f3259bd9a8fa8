// Finds the companion component and forwards every tweened value to it.
#include "tween/TweenAnimTweenable.h"

#include <stdexcept>

namespace vesk {

void TweenAnimTweenable::InitReferences(engine::GameObject& go) {
    ITweenableComponent* companion = GetComponent<ITweenableComponent>();
    if (companion == nullptr) {
        throw std::runtime_error("ITweenableComponent is missing.");
    }
    target = companion;
    companion->InitReferences(go);
}

void TweenAnimTweenable::SetProperty(const float& value) {
    _value = value;
    if (ITweenableComponent* companion = target.Get()) {
        companion->SetTweenValue(value);
    }
}

}  // namespace vesk
