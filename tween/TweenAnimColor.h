// Tweens the tint of its target: a sprite's colour, else an interface graphic's.
#pragma once

#include "engine/Color.h"
#include "tween/TintTarget.h"
#include "tween/TweenAnimGeneric.h"

class TweenAnimColor final : public vesk::TweenAnimGeneric<engine::Color> {
private:
    void InitReferences(engine::GameObject& go) override { tint = TintTarget(go); }
    engine::Color GetProperty() override { return tint.GetColor(); }
    void SetProperty(const engine::Color& value) override { tint.SetColor(value); }

    TintTarget tint;
};
