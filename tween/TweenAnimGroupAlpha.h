// Tweens the alpha of its target's interface group, fading a whole interface subtree.
#pragma once

#include "engine/objects/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "tween/TweenAnimGeneric.h"

// Without a group on the target it logs a warning at creation and animates nothing.
class TweenAnimGroupAlpha final : public vesk::TweenAnimGeneric<float> {
private:
    void InitReferences(engine::GameObject& go) override;
    float GetProperty() override;
    void SetProperty(const float& value) override;

    engine::Handle<engine::ui::CanvasGroup> uiGroup;
};
