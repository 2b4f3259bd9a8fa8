// Base of the menus opened from the main menu: their back button and the back key.
#pragma once

#include "engine/objects/Event.h"
#include "engine/objects/Handle.h"
#include "engine/ui/Button.h"
#include "menus/MenuBase.h"

// Level select, the shops and the settings. The back button and the back key both fade the menu
// out, which brings back the menu it was opened from, with a click.
class SubmenuBase : public MenuBase {
public:
    // Hides this menu (started without waiting), then clicks.
    void OnEscapePressed() override;

    // Set by the scene.
    engine::Handle<engine::ui::Button> backButton;

protected:
    SubmenuBase() = default;

    // Every override calls these first.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ListenerId backListener = 0;
};
