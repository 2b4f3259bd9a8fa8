// SDL's key and window events, pushed onto its queue, as the window's event pump hands them on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/loop/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sound/Audio.h"
#include "engine/sound/RecorderSoundBackend.h"

namespace engine::sdl {
namespace {

void PushKeyDown(SDL_Keycode sym, Uint16 mod, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
}

class SdlEventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        window_ = SdlWindow::Open("event pump test", 90, 160);
        ASSERT_NE(window_, nullptr);
    }

    std::unique_ptr<SdlWindow> window_;
};

TEST_F(SdlEventPumpTest, F11AndAltWithEitherEnterToggleFullScreenAndReachNoGame) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        bool repeat;
        bool toggles;
    };
    const Case cases[] = {
        {SDLK_F11, KMOD_NONE, false, true},     {SDLK_RETURN, KMOD_LALT, false, true},
        {SDLK_RETURN, KMOD_RALT, false, true},  {SDLK_KP_ENTER, KMOD_LALT, false, true},
        {SDLK_RETURN, KMOD_NONE, false, false}, {SDLK_RETURN, KMOD_LCTRL, false, false},
        {SDLK_F11, KMOD_NONE, true, false},     {SDLK_RETURN, KMOD_RALT, true, false},
    };
    for (const Case& c : cases) {
        Engine engine;
        Screen screen;
        PushKeyDown(c.sym, c.mod, c.repeat);
        EXPECT_TRUE(SdlEventPump::Poll(*window_, engine.GetInput(), screen));
        engine.Step(1.0f / 60.0f);
        const auto shown = ::testing::Message()
                           << SDL_GetKeyName(c.sym) << " mod " << c.mod << " repeat " << c.repeat;
        EXPECT_EQ(screen.FullScreen(), c.toggles) << shown;
        EXPECT_EQ(window_->IsFullScreen(), c.toggles) << shown;
        const bool returnReachesGame = c.sym == SDLK_RETURN && !c.toggles && !c.repeat;
        EXPECT_EQ(engine.GetInput().GetKeyDown(Key::Return), returnReachesGame) << shown;
        EXPECT_FALSE(engine.GetInput().GetKeyDown(Key::F11)) << shown;
        window_->SetFullScreen(false);
    }
}

TEST_F(SdlEventPumpTest, ASecondPressLeavesFullScreen) {
    Engine engine;
    Screen screen;
    PushKeyDown(SDLK_F11, KMOD_NONE);
    SdlEventPump::Poll(*window_, engine.GetInput(), screen);
    ASSERT_TRUE(screen.FullScreen());
    PushKeyDown(SDLK_RETURN, KMOD_RALT);
    SdlEventPump::Poll(*window_, engine.GetInput(), screen);
    EXPECT_FALSE(screen.FullScreen());
    EXPECT_FALSE(window_->IsFullScreen());
}

TEST_F(SdlEventPumpTest, SoundsPauseWhileTheWindowIsOutOfFocus) {
    Engine engine;
    Screen screen;
    const auto recorder = std::make_shared<sound::RecorderSoundBackend>();
    sound::Audio::SetBackend(recorder);
    const auto pushFocus = [](Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    };
    pushFocus(SDL_WINDOWEVENT_FOCUS_LOST);
    SdlEventPump::Poll(*window_, engine.GetInput(), screen);
    EXPECT_TRUE(recorder->Paused());
    pushFocus(SDL_WINDOWEVENT_FOCUS_GAINED);
    SdlEventPump::Poll(*window_, engine.GetInput(), screen);
    EXPECT_FALSE(recorder->Paused());
}

}  // namespace
}  // namespace engine::sdl
