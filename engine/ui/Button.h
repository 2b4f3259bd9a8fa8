// A clickable interface element: a click event and a colour tint that shows its state.
#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/Event.h"
#include "engine/objects/Handle.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// Clicked by a pointer press that the routing gives it (the topmost clickable element under
// the pointer). With the colour-tint transition it tints its target graphic: pressed while the
// pointer that pressed it is held, disabled while it or a group above cannot be clicked.
class Button final : public Component {
public:
    enum class Transition { None, ColorTint };

    Button() = default;

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // The component that is the target graphic; the graphic on its own object when not set.
    Handle<Component> targetGraphic;

    Event<> onClick;

    // Called by the pointer routing; `clickable` tells whether the groups above let it be clicked.
    void Press(bool clickable);
    void Release() { pressed_ = false; }
    bool IsPressed() const { return pressed_; }
    // Whether the groups above it were clickable, as the canvas found at its last layout.
    void SetGroupsAllowClicks(bool allowed) { groupsAllow_ = allowed; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    bool pressed_ = false;
    bool groupsAllow_ = true;
};

}  // namespace engine::ui
