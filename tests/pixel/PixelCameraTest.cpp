// The low-resolution camera: texture sizes, where its picture goes, snapping, and real frames.
#include <gtest/gtest.h>

#include <utility>

#include "OffscreenHarness.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/WritableTexture.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "pixel/BlitCamera.h"
#include "pixel/PixelCamera.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::gfx::Color32;
using engine::gfx::RectF;
using Mode = PixelCamera::StretchMode;

// Zero and negative values give 1, and an exact power such as 512 stays as it is instead of
// doubling.
TEST(PixelCamera, NextNearestPowerOf2IsTheSmallestPowerOfTwoNotBelowTheValue) {
    struct Case {
        int value, expected;
    };
    for (const Case c : {Case{-5, 1}, Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 4},
                         Case{270, 512}, Case{480, 512}, Case{512, 512}, Case{513, 1024}}) {
        EXPECT_EQ(PixelCamera::NextNearestPowerOf2(c.value), c.expected) << c.value;
    }
}

// The canvas is 480 x 270 throughout, and in each mode but FULL it keeps its shape and is centred.
// PIXEL_PERFECT takes the smaller of the two ratios rounded down, but at least 1: 1500x1080 gives
// 3.125 and 4, so 3, hence 1440 x 810 at (30, 135). FULL_KEEP_ASPECT uses the smaller ratio
// unrounded, FULL stretches each axis on its own, and NONE stays at one to one.
TEST(PixelCamera, EachStretchModePlacesTheCanvasOnTheScreen) {
    struct Case {
        Mode mode;
        int w, h;
        RectF expected;
    };
    const Case cases[] = {
        {Mode::PIXEL_PERFECT, 1920, 1080, {0, 0, 1920, 1080}},
        {Mode::PIXEL_PERFECT, 1280, 720, {160, 90, 960, 540}},
        {Mode::PIXEL_PERFECT, 800, 600, {160, 165, 480, 270}},
        {Mode::PIXEL_PERFECT, 320, 240, {-80, -15, 480, 270}},    // overhangs, never shrinks
        {Mode::PIXEL_PERFECT, 1500, 1080, {30, 135, 1440, 810}},  // whole steps only
        {Mode::FULL_KEEP_ASPECT, 1280, 1024, {0, 152, 1280, 720}},
        {Mode::FULL_KEEP_ASPECT, 1920, 900, {160, 0, 1600, 900}},
        {Mode::FULL, 1280, 1024, {0, 0, 1280, 1024}},
        {Mode::NONE, 800, 600, {160, 165, 480, 270}},
    };
    for (const Case& c : cases) {
        const RectF r = PixelCamera::ScreenRectFor(c.mode, 480, 270, c.w, c.h);
        EXPECT_FLOAT_EQ(r.x, c.expected.x)
            << static_cast<int>(c.mode) << " on " << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.y, c.expected.y)
            << static_cast<int>(c.mode) << " on " << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.width, c.expected.width)
            << static_cast<int>(c.mode) << " on " << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.height, c.expected.height)
            << static_cast<int>(c.mode) << " on " << c.w << "x" << c.h;
    }
}

// A 32 × 18 pixel canvas shown four times over on a 128 × 90 screen: 128 × 72, bars of 9 rows
// above and below. The canvas's centre pixel is (16, 9) from its top-left corner.
class PixelCameraFrameTest : public ::testing::Test {
protected:
    static constexpr Color32 kBlack{0, 0, 0, 255};
    static constexpr Color32 kBlue{0, 0, 255, 255};
    static constexpr Color32 kRed{255, 0, 0, 255};
    static constexpr Color32 kGreen{0, 255, 0, 255};

    // Builds the scene the frame tests share: a blue background and a red square of 2 x 2 pixels.
    // The PixelCamera fields are filled in before any frame runs, so its first setup already sees
    // the 32 x 18 size.
    void SetUp() override {
        GameObject* o = GameObject::Create("Pixel Camera");
        camera_ = o->AddComponent<engine::Camera>();
        camera_->SetBackgroundColor({0, 0, 1, 1});
        pixel_ = o->AddComponent<PixelCamera>();
        pixel_->width = 32;
        pixel_->height = 18;
        pixel_->stretchMode = Mode::PIXEL_PERFECT;

        // Four texels fill the 2 x 2 texture; Apply comes before Uploaded, whose result the sprite
        // draws from.
        square_.SetPixels(std::vector<Color>(4, Color{1, 0, 0, 1}));
        square_.Apply();
        auto sprite = std::make_shared<engine::gfx::Sprite>();
        sprite->texture = square_.Uploaded();
        sprite->rect = {0, 0, 2, 2};
        GameObject* s = GameObject::Create("Square");
        // The offsets follow from 16 canvas pixels to a unit: 0.5 is 8 pixels and 0.25 is 4. The
        // square is thus centred on (8, 5) from the top-left and covers columns 7 and 8, rows 4
        // and 5.
        s->SetPosition({-0.5f, 0.25f, 0.0f});  // 8 pixels left of the centre, 4 up
        s->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    }

    // A canvas of one unit per canvas pixel, with a 4 × 4 green image 2 pixels in from the
    // bottom-left corner.
    void AddInterface() {
        GameObject* root = GameObject::Create("Canvas");
        root->SetLayer(engine::Layers::UI);
        auto* canvas = root->AddComponent<engine::ui::Canvas>();
        canvas->referenceWidth = 32;
        canvas->referenceHeight = 18;
        GameObject* o = GameObject::Create("Image", root);
        auto* rect = o->AddComponent<engine::ui::LayoutRect>();
        // Anchors and pivot all sit at the bottom-left corner, so anchoredPosition is the image's
        // own corner. Counted from the top it covers rows 12 to 15, since 18 - 2 - 4 = 12.
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0, 0};
        rect->anchoredPosition = {2, 2};
        rect->sizeDelta = {4, 4};
        o->AddComponent<engine::ui::Image>()->color = {0, 1, 0, 1};
    }

    // Every screen pixel of the canvas rectangle (x0, y0)-(x1, y1), counted from its top-left
    // corner, four screen pixels a side.
    void ExpectCanvasPixels(const std::vector<Color32>& px, int x0, int y0, int x1, int y1,
                            Color32 color) {
        for (int y = y0 * 4; y < y1 * 4; ++y)
            for (int x = x0 * 4; x < x1 * 4; ++x)
                ASSERT_EQ(screen_.At(px, x, 9 + y), color) << x << "," << 9 + y;
    }

    // Declared before square_, so the harness is there when the texture is created and outlives
    // it.
    engine::testing::OffscreenHarness screen_{128, 90};
    engine::gfx::WritableTexture square_{2, 2};
    // Both pointers are set in SetUp and belong to the game object; the fixture does not delete
    // them.
    engine::Camera* camera_ = nullptr;
    PixelCamera* pixel_ = nullptr;
};

TEST_F(PixelCameraFrameTest, TheSceneIsDrawnAtLowResolutionAndScaledByWholePixels) {
    const auto px = screen_.Frame();
    EXPECT_EQ(pixel_->renderTexture->Width(), 32);
    // The height of 18 is rounded up to the power of two 32, so the picture fills just 18 / 32 of
    // the texture, which is what textureRect records.
    EXPECT_EQ(pixel_->renderTexture->Height(), 32);
    EXPECT_FLOAT_EQ(pixel_->textureRect.height, 18.0f / 32.0f);
    EXPECT_EQ(pixel_->screenRect, (RectF{0, 9, 128, 72}));
    // Rows 8 and 81 are the bar rows that touch the picture, which covers rows 9 to 80.
    for (int x : {0, 64, 127}) {
        EXPECT_EQ(screen_.At(px, x, 8), kBlack) << x;
        EXPECT_EQ(screen_.At(px, x, 81), kBlack) << x;
    }
    ExpectCanvasPixels(px, 0, 0, 7, 18, kBlue);
    ExpectCanvasPixels(px, 7, 4, 9, 6, kRed);  // the sprite, up and to the left as placed
    ExpectCanvasPixels(px, 7, 6, 9, 18, kBlue);
    ExpectCanvasPixels(px, 9, 0, 32, 18, kBlue);
}

// Snapping applies only while rendering: the pre-render callback sees the rounded position, and
// after the frame the object has its exact one back, so movement smaller than a pixel is not lost
// between frames.
TEST_F(PixelCameraFrameTest, TheCameraRendersFromThePixelGridAndKeepsItsExactPosition) {
    screen_.Runner().Step();  // set up before the first frame
    camera_->GetGameObject().SetPosition({1.03f, -0.02f, -10.0f});
    GameObject::Find("Square")->SetPosition({1.0f, 0.25f, 0.0f});
    engine::Vector3 renderedFrom;
    camera_->onPreRender.Add(
        [&](engine::Camera& c) { renderedFrom = c.GetGameObject().Position(); });
    const auto px = screen_.Frame();
    EXPECT_FLOAT_EQ(renderedFrom.x, 1.0f);  // 16.48 pixels rounds to 16
    // -0.02 units is -0.32 pixels, which rounds to 0.
    EXPECT_FLOAT_EQ(renderedFrom.y, 0.0f);
    EXPECT_FLOAT_EQ(renderedFrom.z, -10.0f);
    EXPECT_EQ(camera_->GetGameObject().Position(), (engine::Vector3{1.03f, -0.02f, -10.0f}));
    // A sprite under the snapped camera sits in the middle on whole pixels.
    ExpectCanvasPixels(px, 15, 4, 17, 6, kRed);
    ExpectCanvasPixels(px, 0, 0, 15, 18, kBlue);
}

TEST_F(PixelCameraFrameTest, TheHudCameraDrawsTheInterfaceLayerOverThePicture) {
    AddInterface();
    // The frame without a HUD camera comes first, to show that the green seen later is drawn by
    // that camera alone.
    const auto withoutHud = screen_.Frame();
    ExpectCanvasPixels(withoutHud, 2, 12, 6, 16, kBlue);  // the own camera leaves the interface out

    GameObject* hudObject = GameObject::Create("HUD Camera");
    auto* hud = hudObject->AddComponent<engine::Camera>();
    pixel_->HUDCamera = hud;
    // Setup runs again after HUDCamera is assigned; the checks that follow show it switched off
    // and pointed at the shared low-resolution texture.
    pixel_->SetupPixelRender();
    EXPECT_FALSE(hud->Enabled());
    EXPECT_EQ(hud->TargetTexture(), pixel_->renderTexture);
    const auto px = screen_.Frame();
    ExpectCanvasPixels(px, 2, 12, 6, 16, kGreen);
    ExpectCanvasPixels(px, 7, 4, 9, 6, kRed);  // not cleared by the HUD camera
    ExpectCanvasPixels(px, 0, 0, 2, 18, kBlue);

    // Unloading must detach both cameras as well as drop the texture, or they would go on
    // targeting a texture the component has given up.
    pixel_->UnloadRenderTexture();
    EXPECT_EQ(pixel_->renderTexture, nullptr);
    EXPECT_EQ(camera_->TargetTexture(), nullptr);
    EXPECT_EQ(hud->TargetTexture(), nullptr);
}

// Covers both ways a bad size can arrive: picked up by a running frame, or by a direct call to
// SetupPixelRender. In each the fields themselves are put back to 32 x 18. Each round ends with
// valid values, so the next pair starts from a good size.
TEST_F(PixelCameraFrameTest, ASizeOfZeroAtRunTimeKeepsTheLastValidOne) {
    const auto before = screen_.Frame();
    for (auto [w, h] : {std::pair{0, 18}, std::pair{32, 0}, std::pair{-4, -4}}) {
        pixel_->width = w;
        pixel_->height = h;
        const auto px = screen_.Frame();
        EXPECT_EQ(pixel_->width, 32);
        EXPECT_EQ(pixel_->height, 18);
        EXPECT_EQ(pixel_->screenRect, (RectF{0, 9, 128, 72}));
        // Comparing whole frames shows that the bad size did not disturb a single pixel.
        EXPECT_EQ(px, before);
        pixel_->width = 0;
        pixel_->SetupPixelRender();
        EXPECT_EQ(pixel_->width, 32);
        ASSERT_NE(pixel_->renderTexture, nullptr);
    }
}

// The step performs the first setup and the explicit call the second. A child count of 1 then
// proves that the blit camera was reused and not created twice.
TEST_F(PixelCameraFrameTest, SettingUpAgainKeepsOneBlitCameraAndTheNoneModeCentresThePicture) {
    screen_.Runner().Step();
    pixel_->SetupPixelRender();
    BlitCamera* blit = pixel_->Blit();
    ASSERT_NE(blit, nullptr);
    EXPECT_EQ(blit->GetGameObject().Name(), "BlitCamera");
    EXPECT_EQ(blit->GetGameObject().Parent(), &camera_->GetGameObject());
    EXPECT_EQ(camera_->GetGameObject().ChildCount(), 1u);
    // The blit camera's mask selects no layers, so it draws no scene objects of its own.
    EXPECT_EQ(blit->Cam()->CullingMask(), engine::Layers::NOTHING);
    EXPECT_FALSE(camera_->Enabled());

    // The new mode takes effect on the next frame without another setup. The offsets are (128 -
    // 32) / 2 = 48 and (90 - 18) / 2 = 36.
    pixel_->stretchMode = Mode::NONE;  // 32 × 18 in the middle: (48, 36) from the top-left
    const auto px = screen_.Frame();
    EXPECT_EQ(screen_.At(px, 47, 40), kBlack);
    EXPECT_EQ(screen_.At(px, 48, 36), kBlue);
    // At one to one the square keeps its canvas offset of (7, 4), so it starts at (55, 40); column
    // 57 is background again, and column 80 is the first past the picture.
    EXPECT_EQ(screen_.At(px, 48 + 7, 36 + 4), kRed);
    EXPECT_EQ(screen_.At(px, 48 + 9, 36 + 4), kBlue);
    EXPECT_EQ(screen_.At(px, 80, 40), kBlack);
}

}  // namespace
