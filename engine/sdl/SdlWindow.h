// The game's window: resizable, portrait by default, with a full-screen toggle and its renderer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/WindowPlacement.h"
#include "engine/sdl/SdlRenderBackend.h"

struct SDL_Window;

namespace engine::sdl {

class SdlWindow final {
public:
    // Nothing, with a log line, when there is no display or SDL cannot open a window. The
    // placement is fitted to the displays first (without a size: the least size); full screen
    // keeps its size and place for the way back. No side gets smaller than the least.
    static std::unique_ptr<SdlWindow> Open(const std::string& title,
                                           const WindowPlacement& placement);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Each display's usable rectangle (the desktop less its panels), the first display first;
    // empty before any window has started the display.
    static std::vector<WindowPlacement::Area> Displays();

    const std::shared_ptr<SdlRenderBackend>& Backend() const { return backend_; }

    // The refresh rate of the display the window is on, in hertz; 0 when the display does not say.
    double RefreshRate() const;

    bool IsFullScreen() const;
    // What to open with next time: the windowed size and place (those from before full screen
    // while full screen), and whether it is full screen.
    WindowPlacement Placement() const;
    // Full screen at the largest mode the display lists; back to a window of the given size.
    void SetFullScreen(bool fullScreen);
    void SetWindowed(int width, int height);
    // The screen's sleep timeout on the desktop: never sleeping holds the screensaver off, any
    // other value hands the choice back to the system. Cheap to call every frame.
    void FollowSleepTimeout(int timeout);

private:
    SdlWindow(SDL_Window* window, std::shared_ptr<SdlRenderBackend> backend);

    WindowPlacement Windowed() const;

    SDL_Window* window_;
    std::shared_ptr<SdlRenderBackend> backend_;
    WindowPlacement windowed_;  // as it was when full screen began
    bool keptAwake_ = false;
};

}  // namespace engine::sdl
