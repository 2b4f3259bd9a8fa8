// The submenus' way back to the main menu.
#include "menus/SubmenuBase.h"

#include "audio/Sfx.h"
#include "engine/routines/Forget.h"

// Sends the back button through the virtual OnEscapePressed, as the back key does, so an override
// changes both; OnDestroy removes the listener that captures this.
void SubmenuBase::Awake() {
    MenuBase::Awake();
    if (backButton) backListener = backButton->onClick.Add([this] { OnEscapePressed(); });
}

void SubmenuBase::OnDestroy() {
    if (backButton) backButton->onClick.Remove(backListener);
}

void SubmenuBase::OnEscapePressed() {
    engine::Forget(Hide(false));
    PlaySfx("click", "sfx");
}
