// Base of every menu: its fade in and out, the chain back to the menu it replaced, the back key.
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/routines/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "tween/TweenAnimGroupAlpha.h"

// A menu is shown while its object is active together with all its parents. It makes its own
// interface group and fade at creation and ends its creation hidden (inactive, alpha 0); build
// it active in the scene so that the creation step runs with the scene. Show and Hide may overlap
// when the player acts during a fade: they guard only through IsShow() at their start. Main thread.
class MenuBase : public engine::Component {
public:
    static constexpr float FADE_SECONDS = 0.25f;

    bool IsShow() const;
    // Shown, and its own fade in has ended (the picture a player sees once a menu has opened).
    bool IsFullyShown() const;

    // Fades in; with `last`, first hides that menu and shows it again when this one hides.
    // Returns at once, recording nothing, when already shown.
    virtual engine::Task<> Show(MenuBase* last = nullptr, bool immediate = false);
    // Fades out, then brings back the menu it replaced; returns at once when not shown.
    virtual engine::Task<> Hide(bool immediate = false);
    // The back key while shown: hides this menu (started without waiting).
    virtual void OnEscapePressed();

protected:
    MenuBase() = default;

    // Every override calls this first.
    void Awake() override;
    void Update() override;

    engine::Handle<TweenAnimGroupAlpha> anim;

private:
    engine::Handle<engine::ui::CanvasGroup> uiGroup;
    engine::Handle<MenuBase> last;
};
