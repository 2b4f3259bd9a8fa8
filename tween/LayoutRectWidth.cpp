// Width changes of a layout rectangle; the height stays.
#include "tween/LayoutRectWidth.h"

// The width found at set-up stays the base of every write, so factors do not compound: from 200,
// writing 0.5 twice gives 100 both times.
void LayoutRectWidth::InitReferences(engine::GameObject& go) {
    rt = go.GetComponent<engine::ui::LayoutRect>();
    if (const engine::ui::LayoutRect* rect = rt.Get()) {
        originalWidth = rect->sizeDelta.x;
    }
}

void LayoutRectWidth::SetTweenValue(float value) {
    _value = value;
    UpdateWidth();
}

void LayoutRectWidth::UpdateWidth() {
    if (engine::ui::LayoutRect* rect = rt.Get()) {
        rect->sizeDelta.x = _value * originalWidth;
    }
}
