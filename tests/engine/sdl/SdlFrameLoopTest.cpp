// The window's frame loop run for real on SDL's offscreen display: paced near the refresh, not
// free-running.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "engine/gfx/FramePresenter.h"
#include "engine/gfx/Graphics.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FramePacer.h"
#include "engine/sdl/SdlFrameLoop.h"
#include "engine/sdl/SdlWindow.h"

namespace engine::sdl {
namespace {

TEST(SdlFrameLoop, TheWindowRunsNearTheDisplaysRefreshRate) {
    // SDL's software renderer claims vertical sync and presents at once, as it does under Xvfb:
    // unpaced, this empty scene runs at hundreds of frames a second. (It also keeps the GL
    // driver unloaded, whose memory the leak checker would report once SDL lets it go.)
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    auto window = SdlWindow::Open("frame loop test", WindowPlacement::Sized(90, 160));
    ASSERT_NE(window, nullptr);
    double seconds = 0;
    int ran = 0;
    const double refresh =
        window->RefreshRate() > 0 ? window->RefreshRate() : FramePacer::kDefaultRefreshHz;
    const int frames = static_cast<int>(refresh);  // about a second
    {
        Engine engine;
        gfx::Graphics::SetBackend(window->Backend());  // the engine lets it go with its scenes
        FramePresenter::Install(engine);
        const auto start = std::chrono::steady_clock::now();
        ran = SdlFrameLoop::Run(*window, engine, frames);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    ASSERT_EQ(ran, frames);
    const double fps = (ran - 1) / seconds;  // the first frame is shown at once
    // Sleeps never end early, so the top of the band is firm; the bottom leaves room for a busy
    // shared machine and slow sanitizer builds.
    EXPECT_LT(fps, refresh * 1.1) << ran << " frames in " << seconds << " s";
    EXPECT_GT(fps, refresh / 3) << ran << " frames in " << seconds << " s";
}

}  // namespace
}  // namespace engine::sdl
