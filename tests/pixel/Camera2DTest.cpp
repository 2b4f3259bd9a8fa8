// The portrait view letterboxed in screens of every shape.
#include <gtest/gtest.h>

#include "OffscreenHarness.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/objects/GameObject.h"
#include "pixel/Camera2D.h"

namespace {

using engine::gfx::Color32;
using engine::gfx::RectF;

TEST(Camera2D, TheViewportKeepsThePortraitViewInsideTheScreen) {
    struct Case {
        int w, h;
        RectF expected;
    };
    for (const Case& c : {Case{1080, 1920, {0, 0, 1, 1}}, Case{1080, 2400, {0, 0.1f, 1, 0.8f}},
                          Case{1920, 1080, {0.341796875f, 0, 0.31640625f, 1}}}) {
        const RectF v = Vantor::Camera2D::ViewportFor(c.w, c.h);
        EXPECT_NEAR(v.x, c.expected.x, 1e-6) << c.w << "x" << c.h;
        EXPECT_NEAR(v.y, c.expected.y, 1e-6);
        EXPECT_NEAR(v.width, c.expected.width, 1e-6);
        EXPECT_NEAR(v.height, c.expected.height, 1e-6);
    }
}

TEST(Camera2D, AWideScreenShowsBlackBarsBesideTheView) {
    engine::testing::OffscreenHarness screen(640, 320);
    engine::GameObject* o = engine::GameObject::Create("Camera");
    auto* camera = o->AddComponent<engine::Camera>();
    camera->SetBackgroundColor({0, 0.5f, 0, 1});
    o->AddComponent<Vantor::Camera2D>();
    const auto px = screen.Frame();
    // The view is 180 pixels wide, centred: from 230 to 410.
    EXPECT_EQ(screen.At(px, 229, 160), (Color32{0, 0, 0, 255}));
    // The background's green of 0.5 is 127.5 out of 255 and is read back as 128.
    EXPECT_EQ(screen.At(px, 230, 160), (Color32{0, 128, 0, 255}));
    EXPECT_EQ(screen.At(px, 409, 0), (Color32{0, 128, 0, 255}));
    // The right edge is exclusive: 409 is the last column of the view and 410 the first of the
    // bar.
    EXPECT_EQ(screen.At(px, 410, 319), (Color32{0, 0, 0, 255}));
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 10.0f);

    engine::Services::GetScreen().SetSize(320, 640);  // now taller than 9:16: bars above and below
    // The viewport is read only after a step, which lets the camera take up the new screen size.
    screen.Runner().Step();
    // The view is 11.25 by 20 units (twice the orthographic size of 10, at 9:16). Filling 320
    // pixels of width makes it about 568.9 high, or 0.889 of the screen.
    EXPECT_NEAR(camera->Viewport().height, 320.0f / 11.25f * 20.0f / 640.0f, 1e-6);
}

}  // namespace
