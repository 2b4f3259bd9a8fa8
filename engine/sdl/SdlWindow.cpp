// Opening the window and switching it between full screen and windowed.
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include "core/Log.h"
#include "engine/platform/Screen.h"

namespace engine::sdl {

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start the display: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto backend = SdlRenderBackend::CreateForWindow(window);
    if (!backend) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL holds the screensaver off by default; the game leaves it to the system until it asks.
    SDL_EnableScreenSaver();
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, std::move(backend)));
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

void SdlWindow::SetFullScreen(bool fullScreen) {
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
