// Stepping the engine once per display refresh while the window is open.
#include "engine/sdl/SdlFrameLoop.h"

#include <algorithm>
#include <chrono>

#include "engine/loop/Engine.h"
#include "engine/loop/FramePacer.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/Services.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlWindow.h"

namespace engine::sdl {

namespace {

// Each turn polls the events, measures the time since the turn before, steps the engine by it and
// lets the pacer hold the rate.
constexpr float kLongestStepSeconds = 0.1f;

}  // namespace

int SdlFrameLoop::Run(SdlWindow& window, Engine& engine, std::optional<int> frames) {
    FramePacer pacer(window.RefreshRate(), window.Backend()->PresentWaitsForDisplay());
    auto last = std::chrono::steady_clock::now();
    int ran = 0;
    // Poll comes last, so no events leave the queue once the frame limit or a quit request has
    // ended the loop.
    while ((!frames || ran < *frames) && !engine.QuitRequested() && !QuitSignals::Received() &&
           SdlEventPump::Poll(window, engine.GetInput(), Services::GetScreen())) {
        const auto now = std::chrono::steady_clock::now();
        // After a stall of 0.25 s the step is 0.1 s; last still moves to now, so the other 0.15 s
        // is dropped.
        const float seconds =
            std::min(std::chrono::duration<float>(now - last).count(), kLongestStepSeconds);
        last = now;
        engine.Step(seconds);
        ++ran;
        pacer.FrameShown();
    }
    return ran;
}

}  // namespace engine::sdl
