// Builds the level complete screen over the board: its canvas, panel, stars, coins, toggle,
// buttons.
#pragma once

#include "engine/routines/Task.h"

namespace engine {
class GameObject;
}

class CompleteScreenBuilder final {
public:
    CompleteScreenBuilder() = delete;

    // The drawing order of the screen's canvas: over the board and the top bar, under the menus.
    static constexpr int CANVAS_ORDER = 40;
    // Flying coins are drawn over everything of the board and, on the front layer, over the
    // interface.
    static constexpr int COIN_ORDER = 20;

    // The coin template goes under `templates` (an inactive object of the scene).
    static void Build(engine::GameObject* templates);
    // The opener of --open "complete": the game plays the loaded level to its win by itself, and
    // the screen is there once its count and stars have run.
    static engine::Task<bool> OpenComplete();
};
