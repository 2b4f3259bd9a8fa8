// The window opened from a remembered placement on SDL's offscreen display: its size kept, fitted
// to the display, and the windowed size kept across full screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/sdl/SdlWindow.h"

namespace engine::sdl {
namespace {

// Sets SDL up for software drawing before any window exists; each test then opens its own window
// from a placement and compares what the window reports.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    }
};

// The whole placement is compared, so position and the full screen flag have to come back
// unchanged along with the size.
TEST_F(SdlWindowTest, OpensAtTheRememberedSizeAndPlaceAndReportsThem) {
    WindowPlacement wanted = WindowPlacement::Sized(300, 500);
    wanted.position = WindowPlacement::Point{20, 30};
    const auto window = SdlWindow::Open("window test", wanted);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Placement(), wanted);
}

TEST_F(SdlWindowTest, FullScreenKeepsTheWindowedSizeToRememberAndToGoBackTo) {
    const auto window = SdlWindow::Open("window test", WindowPlacement::Sized(300, 500));
    ASSERT_NE(window, nullptr);
    // Taken from the open window rather than from the request, so the place it was given is
    // compared too.
    const WindowPlacement windowed = window->Placement();
    window->SetFullScreen(true);
    ASSERT_TRUE(window->IsFullScreen());
    // In full screen only the flag may differ: the placement still reports the windowed size, not
    // the display's.
    WindowPlacement expected = windowed;
    expected.fullScreen = true;
    EXPECT_EQ(window->Placement(), expected);
    window->SetFullScreen(false);
    EXPECT_EQ(window->Placement(), windowed);
}

TEST_F(SdlWindowTest, ARememberedFullScreenOpensFullScreen) {
    WindowPlacement wanted = WindowPlacement::Sized(300, 500);
    wanted.fullScreen = true;
    const auto window = SdlWindow::Open("window test", wanted);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsFullScreen());
    // The size asked for is still reported, though the window never showed at it, so leaving full
    // screen has a size to return to.
    EXPECT_EQ(window->Placement().size, wanted.size);
}

TEST_F(SdlWindowTest, NoSideIsLargerThanTheDisplayNorSmallerThanTheLeast) {
    {
        // This window is in a block of its own so that it closes before the second one opens.
        const auto window = SdlWindow::Open("window test", WindowPlacement::Sized(8000, 8000));
        ASSERT_NE(window, nullptr);
        const auto displays = SdlWindow::Displays();
        ASSERT_FALSE(displays.empty()) << "the offscreen driver has a display";
        const auto size = window->Placement().size;
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, displays.front().width);
        EXPECT_EQ(size->height, displays.front().height);
    }
    const auto window = SdlWindow::Open("window test", WindowPlacement::Sized(90, 160));
    ASSERT_NE(window, nullptr);
    const auto size = window->Placement().size;
    ASSERT_TRUE(size);
    // Both 90 and 160 come back as the least side: each side is raised by itself, so the window's
    // proportions are not kept.
    EXPECT_EQ(size->width, WindowPlacement::LEAST_SIDE);
    EXPECT_EQ(size->height, WindowPlacement::LEAST_SIDE);
}

}  // namespace
}  // namespace engine::sdl
