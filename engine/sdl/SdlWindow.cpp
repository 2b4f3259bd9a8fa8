// Opening the window as it was left, fitted to the displays, and switching it between full screen
// and windowed.
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include "core/Log.h"
#include "core/StartupTrace.h"
#include "engine/platform/Screen.h"

namespace engine::sdl {

std::vector<WindowPlacement::Area> SdlWindow::Displays() {
    std::vector<WindowPlacement::Area> areas;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0)
            areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title,
                                           const WindowPlacement& wanted) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start the display: ") + SDL_GetError());
        return nullptr;
    }
    StartupTrace::Step("video init");
    const WindowPlacement placement = wanted.FittedTo(Displays());
    constexpr int least = WindowPlacement::LEAST_SIDE;
    const WindowPlacement::Size size = placement.size.value_or(WindowPlacement::Size{least, least});
    const int x = placement.position ? placement.position->x : SDL_WINDOWPOS_CENTERED;
    const int y = placement.position ? placement.position->y : SDL_WINDOWPOS_CENTERED;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), x, y, size.width, size.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    StartupTrace::Step("window");
    auto backend = SdlRenderBackend::CreateForWindow(window);
    if (!backend) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    StartupTrace::Step("renderer");
    // Smaller would not show the pixel canvas, nor be taken back at the next start.
    SDL_SetWindowMinimumSize(window, least, least);
    // SDL holds the screensaver off by default; the game leaves it to the system until it asks.
    SDL_EnableScreenSaver();
    std::unique_ptr<SdlWindow> opened(new SdlWindow(window, std::move(backend)));
    if (placement.fullScreen) opened->SetFullScreen(true);
    return opened;
}

SdlWindow::SdlWindow(SDL_Window* window, std::shared_ptr<SdlRenderBackend> backend)
    : window_(window), backend_(std::move(backend)) {}

SdlWindow::~SdlWindow() {
    FollowSleepTimeout(Screen::kSystemSetting);
    backend_->Shutdown();  // the renderer goes before its window, whoever still holds the backend
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

double SdlWindow::RefreshRate() const {
    // The display's mode as it is now, windowed or full screen (the window's own full-screen mode
    // is only the one it would ask for).
    const int display = SDL_GetWindowDisplayIndex(window_);
    SDL_DisplayMode mode{};
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0.0;
    return mode.refresh_rate;
}

bool SdlWindow::IsFullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

WindowPlacement SdlWindow::Windowed() const {
    WindowPlacement p;
    WindowPlacement::Size size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    WindowPlacement::Point at;
    SDL_GetWindowPosition(window_, &at.x, &at.y);
    p.size = size;
    p.position = at;
    return p;
}

WindowPlacement SdlWindow::Placement() const {
    if (!IsFullScreen()) return Windowed();
    WindowPlacement p = windowed_;
    p.fullScreen = true;
    return p;
}

void SdlWindow::SetFullScreen(bool fullScreen) {
    if (fullScreen && !IsFullScreen()) windowed_ = Windowed();
    if (!fullScreen) {
        SDL_SetWindowFullscreen(window_, 0);
        return;
    }
    // The display lists its modes from the largest down.
    const int display = SDL_GetWindowDisplayIndex(window_);
    SDL_DisplayMode mode{};
    if (display >= 0 && SDL_GetDisplayMode(display, 0, &mode) == 0) {
        SDL_SetWindowDisplayMode(window_, &mode);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
    } else {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void SdlWindow::SetWindowed(int width, int height) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, width, height);
}

void SdlWindow::FollowSleepTimeout(int timeout) {
    const bool awake = timeout == Screen::kNeverSleep;
    if (awake == keptAwake_) return;
    keptAwake_ = awake;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace engine::sdl
