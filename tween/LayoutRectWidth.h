// Drives the width of its target's layout rectangle as a factor of its width at set-up.
#pragma once

#include "engine/objects/Handle.h"
#include "engine/ui/LayoutRect.h"
#include "tween/ITweenableComponent.h"

class LayoutRectWidth final : public vesk::ITweenableComponent {
public:
    void InitReferences(engine::GameObject& go) override;
    void SetTweenValue(float value) override;

private:
    void UpdateWidth();

    engine::Handle<engine::ui::LayoutRect> rt;
    float _value = 0;
    float originalWidth = 0;
};
