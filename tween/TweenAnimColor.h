// Tweens the tint of its target: a sprite, an interface graphic or a renderer's "_Color".
#pragma once

#include "engine/math/Color.h"
#include "tween/TintTarget.h"
#include "tween/TweenAnimGeneric.h"

class TweenAnimColor final : public vesk::TweenAnimGeneric<engine::Color> {
private:
    void InitReferences(engine::GameObject& go) override { tint = TintTarget(go); }
    engine::Color GetProperty() override { return tint.GetColor(); }
    void SetProperty(const engine::Color& value) override { tint.SetColor(value); }

    TintTarget tint;
};
