// Tweens the position of its target: the anchored position of an interface element, else the world
// position.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Handle.h"
#include "engine/ui/LayoutRect.h"
#include "tween/TweenAnimGeneric.h"

class TweenAnimPosition final : public vesk::TweenAnimGeneric<engine::Vector3> {
private:
    void InitReferences(engine::GameObject& go) override;
    // An element's anchored position reads with z = 0 and ignores z on write.
    engine::Vector3 GetProperty() override;
    void SetProperty(const engine::Vector3& value) override;

    engine::Handle<engine::ui::LayoutRect> layoutRect;
};
