// Base of the buttons of the menus' grids: the fade in and out of one button, with its group, and
// its click.
#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/Event.h"
#include "engine/objects/Handle.h"
#include "engine/routines/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tween/TweenAnimGroupAlpha.h"

class UISortBallGame;

// Takes the fade (played forward from alpha 0 to 1), the interface group and the button of its
// own object at creation, finds the game controller and sends the button's clicks to OnClicked.
// The derived items decide what is clickable around the fades.
class FadingItem : public engine::Component {
public:
    virtual void OnClicked() = 0;

protected:
    // The tint of a grid button that stands out: the skin in use, the chosen pet, the next level.
    static constexpr engine::Color MARKED{0.0f, 1.0f, 0.0f, 1.0f};

    FadingItem() = default;

    // Every override calls this first.
    void Awake() override;
    void OnDestroy() override;

    // Full alpha: at once (ready at the end of the frame), or faded in.
    engine::Task<> FadeIn(bool immediate);
    // Alpha 0: at once, or faded out from full alpha.
    engine::Task<> FadeOut(bool immediate);

    engine::Handle<TweenAnimGroupAlpha> anim;
    engine::Handle<engine::ui::CanvasGroup> uiGroup;
    engine::Handle<engine::ui::Button> button;
    engine::Handle<UISortBallGame> uISortBallGame;

private:
    engine::ListenerId clickListener = 0;
};
