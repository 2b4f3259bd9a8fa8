// What a scene object implements to be pressed by the pointer in the world.
#pragma once

#include "engine/math/Vector3.h"

namespace engine::ui {

// A component that also derives from this, on an object with a collider, gets the presses that
// land on the collider through a camera and on no interface element.
class PointerPressHandler {
public:
    virtual void OnPointerPress(Vector3 worldPoint) = 0;

protected:
    PointerPressHandler() = default;
    ~PointerPressHandler() = default;
};

}  // namespace engine::ui
