// Sprites drawn by a camera offscreen: whole pixels, pivots, tint, order, layers and targets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "OffscreenHarness.h"
#include "core/Resources.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/objects/GameObject.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

using gfx::Color32;

// A sheet of a 14 × 14 white square and a 4 × 2 red bar with its pivot at the bottom middle.
class SpriteRendererTest : public ::testing::Test {
protected:
    // Writes the picture and its description first, then points Resources at them, so that the
    // sheet is there when Add looks up its sprites.
    void SetUp() override {
        std::filesystem::create_directories(root_ / "sprites");
        {
            // A separate offscreen backend paints the sheet, and it is gone at the end of this
            // block, before the camera is made.
            auto painter = sdl::SdlRenderBackend::CreateOffscreen(32, 16);
            painter->Fill({0, 0, 32, 16}, Color::Clear());
            painter->Fill({0, 0, 14, 14}, Color::White());
            painter->Fill({16, 0, 4, 2}, {1, 0, 0, 1});
            ASSERT_TRUE(painter->SaveScreenPng(root_ / "sprites" / "test.png"));
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads it.
        std::ofstream(root_ / "sprites" / "test.json") << R"({"pixelsPerUnit": 16, "sprites": [
            {"name": "square", "x": 0, "y": 0, "w": 14, "h": 14, "pivot": [0.5, 0.5]},
            {"name": "bar", "x": 16, "y": 0, "w": 4, "h": 2, "pivot": [0.5, 0]}]})";
        // The root is static and outlives the fixture, so the old one is kept for TearDown to put
        // back.
        previous_ = Resources::Root();
        Resources::SetRoot(root_);
        GameObject* cam = GameObject::Create("Camera");
        camera_ = cam->AddComponent<Camera>();
        // The size is half the visible height. The world's origin falls on pixel (90, 160) of the
        // 180 × 320 screen; world y goes up while pixel y goes down.
        camera_->SetOrthographicSize(10.0f);  // 20 units over 320 pixels: 16 pixels a unit
        camera_->SetBackgroundColor({0, 0, 1, 1});
    }
    void TearDown() override { Resources::SetRoot(previous_); }

    // The sprite's name also names the game object. The order in which sprites are added does not
    // decide which is in front when their sorting orders differ.
    SpriteRenderer* Add(const char* sprite, Vector3 at) {
        GameObject* o = GameObject::Create(sprite);
        o->SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(gfx::Graphics::FindSprite("test", sprite));
        return r;
    }

    // Everything in that rectangle of the screen has the colour, and the ring around it has not.
    void ExpectRect(const std::vector<Color32>& px, int x0, int y0, int x1, int y1,
                    Color32 inside) {
        // x1 and y1 are exclusive, so running from one before the start up to and including the
        // end covers the ring as well. Keep the rectangle at least a pixel inside the screen,
        // because At does not check its bounds.
        for (int y = y0 - 1; y <= y1; ++y) {
            for (int x = x0 - 1; x <= x1; ++x) {
                const bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
                EXPECT_EQ(screen_.At(px, x, y) == inside, in) << x << "," << y;
            }
        }
    }

    // Members are built in this order: the harness sets the backend and the engine up before SetUp
    // makes objects, and scratch_ must come before root_, which is initialised from it.
    testing::OffscreenHarness screen_;
    const ScratchFolder scratch_{"ballsort-sprite-test-"};
    const std::filesystem::path root_ = scratch_.Path();
    std::filesystem::path previous_;
    Camera* camera_ = nullptr;
};

TEST_F(SpriteRendererTest, ASpriteLandsOnWholePixelsAroundItsPivot) {
    Add("square", {1.0f, 2.0f, 0.0f});
    Add("bar", {-2.0f, -1.0f, 0.0f});
    const auto px = screen_.Frame();
    // Centre at (90 + 16, 160 - 32); 7 pixels each way.
    ExpectRect(px, 99, 121, 113, 135, Color32{255, 255, 255, 255});
    // Bottom middle at (90 - 32, 160 + 16): 2 left, 2 right, 2 up.
    ExpectRect(px, 56, 174, 60, 176, Color32{255, 0, 0, 255});
    EXPECT_EQ(screen_.At(px, 5, 5), (Color32{0, 0, 255, 255}));
}

TEST_F(SpriteRendererTest, TintMultipliesAndTheHigherSortingOrderDrawsInFront) {
    SpriteRenderer* back = Add("square", {0.0f, 0.0f, 0.0f});
    // A quarter of a unit is 4 pixels: the first square covers x from 83 up to 97 and this one
    // from 87 up to 101, so x = 90 lies in both and x = 99 only in this one.
    SpriteRenderer* front = Add("square", {0.25f, 0.0f, 0.0f});
    // Despite its name, `back` gets the higher order and so is drawn over `front`.
    back->SetSortingOrder(3);
    front->SetSortingOrder(1);
    back->SetColor({0, 1, 0, 1});
    front->SetColor({1, 0, 0, 1});
    const auto px = screen_.Frame();
    EXPECT_EQ(screen_.At(px, 90, 160), (Color32{0, 255, 0, 255}));  // the green one is in front
    EXPECT_EQ(screen_.At(px, 99, 160), (Color32{255, 0, 0, 255}));  // only the red one reaches here
}

TEST_F(SpriteRendererTest, ACameraDrawsOnlyItsLayersIntoItsViewportAndTarget) {
    Add("square", {0.0f, 0.0f, 0.0f})->GetGameObject().SetLayer(Layers::UI);
    // Takes the UI bit out of the mask, so the square, which is on that layer, is skipped.
    camera_->SetCullingMask(Layers::EVERYTHING & ~Layers::Mask(Layers::UI));
    // The viewport's y counts from the bottom, so in pixels this is x from 90 to 180 and y from
    // 160 to 320. Its middle, (135, 240), is where the square would show if it were drawn.
    camera_->SetViewport({0.5f, 0.0f, 0.5f, 0.5f});  // the bottom-right quarter
    const auto px = screen_.Frame();
    EXPECT_EQ(screen_.At(px, 135, 240), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(screen_.At(px, 45, 80), (Color32{0, 0, 0, 255}));  // outside: the frame's black

    auto target = std::make_shared<RenderTexture>(32, 32);
    camera_->SetTargetTexture(target);
    // The full viewport and mask are set again so that the camera fills the whole texture and
    // draws the square.
    camera_->SetViewport({0, 0, 1, 1});
    camera_->SetCullingMask(Layers::EVERYTHING);
    camera_->SetOrthographicSize(1.0f);  // 16 pixels a unit on the 32-pixel texture
    screen_.Frame();
    // Frame() sets the target back to the screen before it reads, so the texture has to be
    // selected again here.
    screen_.Backend().SetTarget(target->Native());
    const auto tex = screen_.Backend().ReadPixels();
    // Row 16, column 16 of a 32-pixel-wide image. The 14-pixel square around the middle covers 9
    // up to 23 each way, so the corner at index 0 shows the background.
    EXPECT_EQ(tex[16 * 32 + 16], (Color32{255, 255, 255, 255}));
    EXPECT_EQ(tex[0], (Color32{0, 0, 255, 255}));
}

TEST_F(SpriteRendererTest, HooksRunAroundTheRenderAndMayMoveTheCamera) {
    Add("square", {0.0f, 0.0f, 0.0f});
    std::vector<std::string> calls;
    // The move must take effect in this same frame: with the camera at x = 1 the square's centre
    // shifts 16 pixels left to 74 and covers 67 up to 81. Without it, x = 75 would be background.
    camera_->onPreRender.Add([&](Camera& c) {
        calls.push_back("pre");
        c.GetGameObject().SetPosition({1.0f, 0.0f, 0.0f});
    });
    camera_->onPostRender.Add([&](Camera& c) {
        calls.push_back("post");
        c.GetGameObject().SetPosition({0.0f, 0.0f, 0.0f});
    });
    const auto px = screen_.Frame();
    // The exact list also shows that each hook ran once in the frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"pre", "post"}));
    EXPECT_EQ(screen_.At(px, 75, 160), (Color32{255, 255, 255, 255}));  // drawn from x = 1
    EXPECT_EQ(camera_->GetGameObject().Position().x, 0.0f);
}

}  // namespace
}  // namespace engine
