// Base of the buttons of the menus' grids: the fade in and out of one button, with its group.
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/routines/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tween/TweenAnimGroupAlpha.h"

// Takes the fade (played forward from alpha 0 to 1), the interface group and the button of its
// own object at creation. The derived items decide what is clickable around the fades.
class FadingItem : public engine::Component {
protected:
    FadingItem() = default;

    // Every override calls this first.
    void Awake() override;

    // Full alpha: at once (ready at the end of the frame), or faded in.
    engine::Task<> FadeIn(bool immediate);
    // Alpha 0: at once, or faded out from full alpha.
    engine::Task<> FadeOut(bool immediate);

    engine::Handle<TweenAnimGroupAlpha> anim;
    engine::Handle<engine::ui::CanvasGroup> uiGroup;
    engine::Handle<engine::ui::Button> button;
};
