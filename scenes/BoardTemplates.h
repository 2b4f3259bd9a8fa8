// The templates the game controller clones for each tube and each ball of a level.
#pragma once

#include "engine/objects/GameObject.h"

class UIBall;
class UITube;

// Geometry follows the tube picture (20 x 64 pixels, pivot at its centre, which is also the centre
// mark): four slots from the bottom, the lifted ball above the lip, the marks over the lip.
// Drawing orders: tube glass 0, balls in the tube 1, tube front 2, a flying ball 3, marks 4.
class BoardTemplates final {
public:
    BoardTemplates() = delete;

    // Inactive template objects under parent (a root when null).
    static UITube* CreateTubeTemplate(engine::GameObject* parent = nullptr);
    static UIBall* CreateBallTemplate(engine::GameObject* parent = nullptr);

    static constexpr int COLOR_COUNT = 12;  // ball pictures per colour; bounds a level's colours
    static constexpr int MARK_ORDER = 4;
};
