// The window's frame loop: the player's events, one engine frame, and a pace held to the display.
#pragma once

#include <optional>

namespace engine {
class Engine;
}  // namespace engine

namespace engine::sdl {

class SdlWindow;

class SdlFrameLoop final {
public:
    // Runs frames until the window is closed, the game asks to quit, the process is asked to end
    // (QuitSignals), or `frames` frames ran (when
    // given). Each frame steps the engine by the real time since the one before (at most 0.1 s,
    // so a stall does not jump the game), then waits for the display's next refresh. Returns the
    // frames run.
    static int Run(SdlWindow& window, Engine& engine, std::optional<int> frames);
};

}  // namespace engine::sdl
