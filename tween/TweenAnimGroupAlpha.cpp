// Group alpha as the tweened property.
#include "tween/TweenAnimGroupAlpha.h"

#include <string>

#include "core/Log.h"

// The group is looked up once, at creation, and its alpha is then read and written through a
// handle that is tested at each access.
void TweenAnimGroupAlpha::InitReferences(engine::GameObject& go) {
    uiGroup = go.GetComponent<engine::ui::CanvasGroup>();
    if (!uiGroup) {
        Log::Warning("TweenAnimGroupAlpha: no interface group on " + go.Name());
    }
}

float TweenAnimGroupAlpha::GetProperty() {
    const engine::ui::CanvasGroup* group = uiGroup.Get();
    // Without a group the tween still gets a defined base value, 1.
    return group ? group->alpha : 1.0f;
}

void TweenAnimGroupAlpha::SetProperty(const float& value) {
    if (engine::ui::CanvasGroup* group = uiGroup.Get()) {
        group->alpha = value;
    }
}
