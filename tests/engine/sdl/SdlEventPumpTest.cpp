// SDL's key and window events, pushed onto its queue, as the window's event pump hands them on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/sdl/SdlEventInjector.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sound/Audio.h"
#include "engine/sound/RecorderSoundBackend.h"

namespace engine::sdl {
namespace {

using Mod = SdlEventInjector::Modifier;

// Gives each test its own window. The tests push key and focus events onto SDL's queue through the
// injector, then call Poll, which applies them to the window, the engine's input and the Screen.
class SdlEventPumpTest : public ::testing::Test {
protected:
    // The variables are set before Open because SDL reads them when it makes the window's
    // renderer. A failed ASSERT here keeps the test body from running, so the tests use window_
    // without checking it.
    void SetUp() override {
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        window_ = SdlWindow::Open("event pump test", WindowPlacement::Sized(90, 160));
        ASSERT_NE(window_, nullptr);
    }

    std::unique_ptr<SdlWindow> window_;
};

// A toggle has to show both in Screen and in the window itself, and the key that caused it must
// not be seen as pressed by the game.
TEST_F(SdlEventPumpTest, F11AndAltWithEitherEnterToggleFullScreenAndReachNoGame) {
    struct Case {
        std::string key;
        Mod mod;
        bool repeat;
        bool toggles;
    };
    const Case cases[] = {
        {"F11", Mod::None, false, true},        {"Return", Mod::LeftAlt, false, true},
        {"Return", Mod::RightAlt, false, true}, {"Keypad Enter", Mod::LeftAlt, false, true},
        {"Return", Mod::None, false, false},    {"Return", Mod::LeftControl, false, false},
        {"F11", Mod::None, true, false},        {"Return", Mod::RightAlt, true, false},
    };
    // Engine and Screen are new for each case, so no key state carries over; the window is shared
    // by all of them.
    for (const Case& c : cases) {
        Engine engine;
        Screen screen;
        ASSERT_TRUE(SdlEventInjector::PushKeyDown(c.key, c.mod, c.repeat)) << c.key;
        EXPECT_TRUE(SdlEventPump::Poll(*window_, engine.GetInput(), screen));
        // The game's view of the keys is read after one step of a sixtieth of a second.
        engine.Step(1.0f / 60.0f);
        const auto shown = ::testing::Message()
                           << c.key << " mod " << static_cast<int>(c.mod) << " repeat " << c.repeat;
        EXPECT_EQ(screen.FullScreen(), c.toggles) << shown;
        EXPECT_EQ(window_->IsFullScreen(), c.toggles) << shown;
        // A plain Return and one with left Control go through to the game. A held key's repeat
        // neither toggles nor counts as a new press.
        const bool returnReachesGame = c.key == "Return" && !c.toggles && !c.repeat;
        EXPECT_EQ(engine.GetInput().GetKeyDown(Key::Return), returnReachesGame) << shown;
        EXPECT_FALSE(engine.GetInput().GetKeyDown(Key::F11)) << shown;
        // The window outlives the case, so it goes back to windowed here; otherwise the next case
        // would start from full screen.
        window_->SetFullScreen(false);
    }
}

// The two shortcuts share one state: full screen entered with F11 is left with Alt and Return.
TEST_F(SdlEventPumpTest, ASecondPressLeavesFullScreen) {
    Engine engine;
    Screen screen;
    SdlEventInjector::PushKeyDown("F11", Mod::None);
    SdlEventPump::Poll(*window_, engine.GetInput(), screen);
    ASSERT_TRUE(screen.FullScreen());
    SdlEventInjector::PushKeyDown("Return", Mod::RightAlt);
    SdlEventPump::Poll(*window_, engine.GetInput(), screen);
    EXPECT_FALSE(screen.FullScreen());
    EXPECT_FALSE(window_->IsFullScreen());
}

TEST_F(SdlEventPumpTest, SoundsPauseWhileTheWindowIsOutOfFocus) {
    Engine engine;
    Screen screen;
    const auto recorder = std::make_shared<sound::RecorderSoundBackend>();
    sound::Audio::SetBackend(recorder);
    SdlEventInjector::PushFocus(false);
    SdlEventPump::Poll(*window_, engine.GetInput(), screen);
    EXPECT_TRUE(recorder->Paused());
    SdlEventInjector::PushFocus(true);
    SdlEventPump::Poll(*window_, engine.GetInput(), screen);
    EXPECT_FALSE(recorder->Paused());
}

}  // namespace
}  // namespace engine::sdl
