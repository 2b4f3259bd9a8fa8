// The game binary: for now the engine's showcase, in a window or rendered offscreen to a picture.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/game/Showcase.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Services.h"
#include "engine/gfx/FramePresenter.h"
#include "engine/gfx/Graphics.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlMixerBackend.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sound/Audio.h"

namespace {

constexpr const char* kUsage =
    "usage: ballsort --demo [--screenshot FILE [--frames N]]\n"
    "  --demo             show the engine's showcase scene\n"
    "  --screenshot FILE  render offscreen at a fixed time step and write the last frame as PNG\n"
    "  --frames N         frames to render before the screenshot (default 60)\n";
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kWidth = 360;  // a portrait 9:16 window, twice the pixel canvas
constexpr int kHeight = 640;

struct Options {
    bool demo = false;
    std::optional<std::string> screenshot;
    int frames = 60;
};

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--demo") {
            o.demo = true;
        } else if (a == "--screenshot" && i + 1 < argc) {
            o.screenshot = argv[++i];
        } else if (a == "--frames" && i + 1 < argc) {
            const std::string_view n = argv[++i];
            const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), o.frames);
            if (ec != std::errc() || end != n.data() + n.size() || o.frames < 1) {
                std::cerr << "ballsort: --frames takes a whole number of at least 1, not \"" << n << "\"\n";
                return std::nullopt;
            }
        } else {
            std::cerr << "ballsort: unknown or incomplete argument \"" << a << "\"\n" << kUsage;
            return std::nullopt;
        }
    }
    if (!o.demo) {
        std::cerr << "ballsort: the playable game is not here yet; try --demo\n" << kUsage;
        return std::nullopt;
    }
    return o;
}

void StartShowcase() {
    engine::SceneManager::Get().Register(Showcase::SCENE_NAME, &Showcase::Build);
    engine::SceneManager::Get().LoadScene(Showcase::SCENE_NAME);
}

int Screenshot(const Options& o) {
    auto backend = engine::sdl::SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
    if (!backend) {
        return 1;
    }
    engine::gfx::Graphics::SetBackend(backend);
    engine::Engine engine;
    engine::Services::GetScreen().SetSize(kWidth, kHeight);
    engine::FramePresenter::Install(engine);
    StartShowcase();
    for (int i = 0; i < o.frames; ++i) {
        engine.Step(kFrameSeconds);
    }
    const bool saved = backend->SaveScreenPng(*o.screenshot);
    if (saved) {
        Log::Info("Wrote " + *o.screenshot);
    }
    return saved ? 0 : 1;
}

int Window() {
    auto window = engine::sdl::SdlWindow::Open("Ball Sort", kWidth, kHeight);
    if (!window) {
        return 1;
    }
    engine::gfx::Graphics::SetBackend(window->Backend());
    if (auto mixer = engine::sdl::SdlMixerBackend::Create()) {
        engine::sound::Audio::SetBackend(mixer);
    }
    {
        engine::Engine engine;
        engine::FramePresenter::Install(engine);
        engine::sdl::SdlEventPump::Poll(*window, engine.GetInput(), engine::Services::GetScreen());
        StartShowcase();
        auto last = std::chrono::steady_clock::now();
        while (!engine.QuitRequested() &&
               engine::sdl::SdlEventPump::Poll(*window, engine.GetInput(), engine::Services::GetScreen())) {
            const auto now = std::chrono::steady_clock::now();
            const float seconds = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
            last = now;
            engine.Step(seconds);
        }
    }
    engine::sound::Audio::SetBackend(nullptr);
    engine::gfx::Graphics::SetBackend(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) {
        return 2;
    }
    return options->screenshot ? Screenshot(*options) : Window();
}
