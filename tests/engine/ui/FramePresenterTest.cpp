// Each frame starts from a black screen wherever no camera clears it, whatever the last frame left.
#include <gtest/gtest.h>

#include "OffscreenHarness.h"
#include "engine/gfx/Camera.h"
#include "engine/objects/GameObject.h"

namespace engine {
namespace {

using gfx::Color32;

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color32 kBlack{0, 0, 0, 255};

TEST(FramePresenter, BarsBesideALetterboxedCameraStayBlackAndAFullCameraCoversAll) {
    testing::OffscreenHarness screen;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetBackgroundColor(kRed);
    std::vector<Color32> px = screen.Frame();
    EXPECT_EQ(screen.At(px, 0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(screen.At(px, 179, 319), (Color32{255, 0, 0, 255}));

    // The last frame's red must not stay in the bars.
    camera->SetViewport({0.0f, 0.25f, 1.0f, 0.5f});
    px = screen.Frame();
    EXPECT_EQ(screen.At(px, 0, 0), kBlack);
    EXPECT_EQ(screen.At(px, 90, 160), (Color32{255, 0, 0, 255}));

    camera->SetViewport({0.0f, 0.0f, 1.0f, 1.0f});
    camera->SetClearFlags(Camera::ClearFlags::Nothing);
    px = screen.Frame();
    EXPECT_EQ(screen.At(px, 90, 160), kBlack) << "a camera that clears nothing";
}

}  // namespace
}  // namespace engine
