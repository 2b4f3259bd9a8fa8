// Builds level select: its panel, the 5 × 5 grid of level buttons, the arrows, home and back
// buttons.
#pragma once

#include "engine/routines/Task.h"
#include "scenes/MenusBuilder.h"

namespace engine {
class GameObject;
}
class LevelSelect;

class LevelSelectBuilder final {
public:
    LevelSelectBuilder() = delete;

    static constexpr float ITEM_FADE_SECONDS = 0.15f;

    // In the main scene's builder, after the pause menu: joins its menus and the main menu's
    // level select button opens it.
    static void Build(const MenusBuilder::Menus& menus);
    // The menu alone, filling `parent`.
    static LevelSelect* BuildMenu(engine::GameObject* parent);
    // The opener of --open "levels": through the pause menu and the main menu's button.
    static engine::Task<bool> Open();
};
