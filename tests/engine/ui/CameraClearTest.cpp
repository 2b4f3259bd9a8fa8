// A camera's clear shows wherever no camera drawn after it clears the screen again.
#include <gtest/gtest.h>

#include <string>

#include "OffscreenHarness.h"
#include "engine/gfx/Camera.h"
#include "engine/objects/GameObject.h"

namespace engine {
namespace {

using gfx::Color32;

// Draws two cameras over one 180 × 320 offscreen screen and reads two pixels back, to find which
// camera's clear is left there. The backdrop clears all of it to blue, while each case varies the
// view's depth, viewport, clear flags and enabled state. One parameterised body builds the scene,
// renders two frames and compares the centre and the top-left corner with the case's colours. The
// order of calls matters: the view is configured while inactive, then woken, and only then
// disabled or given another depth.
const Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// Channels of exactly 0 or 1 become 0 or 255 with no rounding, which is why the pixels can be
// compared for equality.
const Color32 kBluePixel{0, 0, 255, 255};
const Color32 kRedPixel{255, 0, 0, 255};

// A backdrop camera (depth 0, blue) and a view camera (red) set up as the case says.
struct Case {
    // Becomes the test's name suffix, so it must be unique among the cases and hold only letters,
    // digits and underscores.
    std::string name;
    // Set before the view wakes, so this is the value that decides its place: 1 draws it after the
    // backdrop, -1 before.
    int viewDepth = 1;
    gfx::RectF viewport{0.0f, 0.0f, 1.0f, 1.0f};
    Camera::ClearFlags viewClear = Camera::ClearFlags::SolidColor;
    bool viewEnabled = true;
    int depthSetAfterWaking = 1;  // changed once both are awake: the cameras keep their order
    // Expected at (90, 160), which lies inside the viewport of every case.
    Color32 centre;
    // Expected at (0, 0), which the letterboxed viewport leaves out.
    Color32 corner;
};

class CameraClearTest : public ::testing::TestWithParam<Case> {};

TEST_P(CameraClearTest, ShowsWhatTheLastClearLeaves) {
    const Case& c = GetParam();
    // Comes before the first GameObject, because the engine it runs has to exist by then.
    testing::OffscreenHarness screen;
    auto* backdrop = GameObject::Create("Backdrop")->AddComponent<Camera>();
    backdrop->SetBackgroundColor(kBlue);
    GameObject* viewObject = GameObject::Create("View");
    // Inactive while it is set up, so the camera first wakes with its depth already in place.
    // Waking it at once would fix its order before SetDepth is called.
    viewObject->SetActive(false);
    auto* view = viewObject->AddComponent<Camera>();
    view->SetDepth(c.viewDepth);
    view->SetBackgroundColor(kRed);
    view->SetViewport(c.viewport);
    view->SetClearFlags(c.viewClear);
    viewObject->SetActive(true);
    // Follows the activation, so the disabled case switches off a camera that has already woken.
    view->SetEnabled(c.viewEnabled);
    // Differs from the first depth in the last case only: -1 becomes 5, yet the view is still
    // drawn first and the backdrop's blue covers it.
    view->SetDepth(c.depthSetAfterWaking);
    // The second frame follows one that already left its colours behind, so a result that held
    // only on a fresh screen would fail here.
    for (int frame = 0; frame < 2; ++frame) {
        const std::vector<Color32> px = screen.Frame();
        EXPECT_EQ(screen.At(px, 90, 160), c.centre) << "frame " << frame;
        EXPECT_EQ(screen.At(px, 0, 0), c.corner) << "frame " << frame;
    }
}

// Fields are given by position, so a change to the order of Case's members must be carried through
// here. In the letterboxed case the viewport starts at 0.25 × 320 = 80 pixels and is 160 tall, so
// rows 80 to 239 turn red: the centre at row 160 is red and the corner at row 0 stays blue.
INSTANTIATE_TEST_SUITE_P(Cases, CameraClearTest,
                         ::testing::Values(Case{"AViewOverAllOfIt",
                                                1,
                                                {0, 0, 1, 1},
                                                Camera::ClearFlags::SolidColor,
                                                true,
                                                1,
                                                kRedPixel,
                                                kRedPixel},
                                           Case{"ALetterboxedView",
                                                1,
                                                {0.0f, 0.25f, 1.0f, 0.5f},
                                                Camera::ClearFlags::SolidColor,
                                                true,
                                                1,
                                                kRedPixel,
                                                kBluePixel},
                                           Case{"AViewThatClearsNothing",
                                                1,
                                                {0, 0, 1, 1},
                                                Camera::ClearFlags::Nothing,
                                                true,
                                                1,
                                                kBluePixel,
                                                kBluePixel},
                                           Case{"ADisabledView",
                                                1,
                                                {0, 0, 1, 1},
                                                Camera::ClearFlags::SolidColor,
                                                false,
                                                1,
                                                kBluePixel,
                                                kBluePixel},
                                           Case{"AViewDrawnFirst",
                                                -1,
                                                {0, 0, 1, 1},
                                                Camera::ClearFlags::SolidColor,
                                                true,
                                                -1,
                                                kBluePixel,
                                                kBluePixel},
                                           Case{"AViewDrawnFirstWhoseDepthRoseSince",
                                                -1,
                                                {0, 0, 1, 1},
                                                Camera::ClearFlags::SolidColor,
                                                true,
                                                5,
                                                kBluePixel,
                                                kBluePixel}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace engine
