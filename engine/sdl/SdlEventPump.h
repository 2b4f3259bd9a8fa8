// Turns SDL's window, key, mouse and touch events into the engine's input and screen state.
#pragma once

namespace engine {
class Input;
class Screen;
}  // namespace engine

namespace engine::sdl {

class SdlWindow;

class SdlEventPump final {
public:
    // Handles every pending event; false once the window was asked to close. F11 and Alt + Return
    // toggle full screen; the screen size follows the window, the screensaver the sleep timeout;
    // sounds pause while the window is out of focus.
    static bool Poll(SdlWindow& window, Input& input, Screen& screen);
};

}  // namespace engine::sdl
