// Button clicks and tint transitions.
#include "engine/ui/Button.h"

#include "engine/objects/GameObject.h"

namespace engine::ui {

// Picks the first graphic among its object's components on waking, unless one was set, and
// recomputes that graphic's tint at every late update from the flags that presses, releases and
// layouts leave.
void Button::Awake() {
    if (!targetGraphic) {
        for (Component* c : GetGameObject().Components()) {
            if (dynamic_cast<Graphic*>(c)) {
                targetGraphic = c;
                break;
            }
        }
    }
}

void Button::Press(bool clickable) {
    if (!interactable || !clickable) {
        return;
    }
    pressed_ = true;
    onClick.Invoke();
}

void Button::LateUpdate() {
    auto* graphic = dynamic_cast<Graphic*>(targetGraphic.Get());
    if (!graphic) {
        return;
    }
    if (transition == Transition::None) {
        graphic->tint = Color::White();
        return;
    }
    // Disabled is tested first, so a button switched off while held shows the disabled colour, not
    // the pressed one.
    graphic->tint = !(interactable && groupsAllow_) ? disabledColor
                    : pressed_                      ? pressedColor
                                                    : normalColor;
}

}  // namespace engine::ui
