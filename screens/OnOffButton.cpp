// The switch button's clicks, state and knob.
#include "screens/OnOffButton.h"

#include "engine/objects/GameObject.h"

void OnOffButton::Awake() {
    button = GetComponent<engine::ui::Button>();
    if (button) clickListener = button->onClick.Add([this] { OnClick(); });
    image = GetComponent<engine::ui::Image>();
    // Set last: until this runs, UpdateState returns early, so a SetState made before Awake only
    // stores the value, and Start then shows it.
    init = true;
}

void OnOffButton::Start() {
    // Jumps the knob to its end position, so a switch that starts on doesn't slide into place.
    UpdateState(true);
}

void OnOffButton::OnDestroy() {
    if (button) button->onClick.Remove(clickListener);
}

void OnOffButton::SetState(bool value) {
    state = value;
    UpdateState(false);
}

bool OnOffButton::Interactable() const {
    return button && button->interactable;
}

void OnOffButton::SetInteractable(bool value) {
    if (button) button->interactable = value;
}

void OnOffButton::OnClick() {
    state = !state;
    UpdateState(false);
    // State and picture have already changed here, so a listener reading State() sees the value it
    // is passed.
    onClick.Invoke(state);
}

void OnOffButton::UpdateState(bool immediate) {
    if (!init) return;
    if (image) image->sprite = state ? onSprite : offSprite;
    if (!pad) return;
    if (immediate) {
        if (state)
            pad->PlayComplete();
        else
            pad->PlayReverseComplete();
    } else if (state) {
        pad->Play();
    } else {
        pad->PlayReverse();
    }
}
