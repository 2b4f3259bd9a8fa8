// Frames on the screen: cleared to black before the cameras draw, shown once they have.
#pragma once

namespace engine {

class Engine;

// The bars a letterboxed camera leaves stay black. Installed once per engine by whoever runs
// the frames with a screen (the game, an offscreen test); headless runs need none.
class FramePresenter final {
public:
    static void Install(Engine& engine);
};

}  // namespace engine
