// Text drawn in the world through a camera: placed by its object, ordered, paged, switched off.
#include <gtest/gtest.h>

#include "OffscreenHarness.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/ui/WorldTextLabel.h"
#include "engine/ui/WorldTextRenderer.h"

namespace engine::ui {
namespace {

using gfx::Color32;

// Thresholds leave out faint blended glyph edges, and white fails because its green and blue are
// high too.
bool Red(Color32 c) {
    return c.r > 150 && c.g < 80 && c.b < 80;
}
bool Blue(Color32 c) {
    return c.b > 150 && c.r < 80 && c.g < 80;
}

// A 180 × 320 screen at 16 pixels a unit, the world's origin at pixel (90, 160).
class WorldTextLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        // An orthographic size is half the visible height, so 20 units cover the 320 pixels: 16
        // pixels a unit.
        camera->SetOrthographicSize(10.0f);
        GameObject* o = GameObject::Create("Sign");
        // World y points up and screen y down: 90 + 1 × 16 = 106 and 160 - 2 × 16 = 128.
        o->SetPosition({1.0f, 2.0f, 0.0f});  // pixel (106, 128)
        label_ = o->AddComponent<WorldTextLabel>();
        // The size is in pixels around the object, so the box spans 76 to 136 across and 120 to
        // 136 down, the rectangle the first test checks.
        label_->size = {60, 16};
        label_->fontSize = 12;
        label_->horizontalAlignment = HorizontalAlignment::Center;
        label_->verticalAlignment = VerticalAlignment::Middle;
        label_->SetText("<color=red>HI</color>");
    }

    int Count(const std::vector<Color32>& px, bool (*match)(Color32)) {
        int n = 0;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 180; ++x) n += match(screen_.At(px, x, y)) ? 1 : 0;
        return n;
    }

    // Red pixels inside and outside the screen rectangle x0..x1, y0..y1.
    std::pair<int, int> RedIn(const std::vector<Color32>& px, int x0, int y0, int x1, int y1) {
        // The rectangle is half open: x1 and y1 themselves count as outside.
        int in = 0, out = 0;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 180; ++x)
                if (Red(screen_.At(px, x, y)))
                    (x >= x0 && x < x1 && y >= y0 && y < y1 ? in : out) += 1;
        return {in, out};
    }

    testing::OffscreenHarness screen_;
    WorldTextLabel* label_ = nullptr;
};

TEST_F(WorldTextLabelTest, TheTextIsDrawnInItsBoxAtTheObject) {
    const auto [in, out] = RedIn(screen_.Frame(), 76, 120, 136, 136);
    EXPECT_GT(in, 20);
    EXPECT_EQ(out, 0);

    label_->GetGameObject().SetPosition({-2.0f, -3.0f, 0.0f});  // pixel (58, 208)
    const auto [movedIn, movedOut] = RedIn(screen_.Frame(), 28, 200, 88, 216);
    // The object moved by whole pixels, 48 left and 80 down, so the glyphs cover the same number
    // of pixels as before.
    EXPECT_EQ(movedIn, in);
    EXPECT_EQ(movedOut, 0);
}

TEST_F(WorldTextLabelTest, TheTextIsGoneWhileTheLabelIsOffOrDestroyed) {
    label_->SetEnabled(false);
    // An empty rectangle has nothing inside it, so the second count is the red of the whole
    // screen.
    EXPECT_EQ(RedIn(screen_.Frame(), 0, 0, 0, 0).second, 0);
    label_->SetEnabled(true);
    EXPECT_GT(RedIn(screen_.Frame(), 0, 0, 0, 0).second, 0);

    // Taken before the label is destroyed, because label_ must not be used after the step below.
    GameObject& sign = label_->GetGameObject();
    Objects::Destroy(label_);
    screen_.Runner().Step();  // destruction comes at the end of the frame
    EXPECT_EQ(RedIn(screen_.Frame(), 0, 0, 0, 0).second, 0);
    // The label brought this renderer with it, as no test adds one, and it has to leave with the
    // label while the object stays.
    EXPECT_EQ(sign.GetComponent<WorldTextRenderer>(), nullptr);
}

TEST_F(WorldTextLabelTest, TheRenderersColourTintsTheTextAndItsBlockWinsOverItsMaterial) {
    label_->SetText("HI");  // white, so the tint alone gives the colour
    auto* renderer = label_->GetGameObject().GetComponent<WorldTextRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(Count(screen_.Frame(), Red), 0);

    // The material's colour multiplies the white text, so the glyphs turn red without any colour
    // tag.
    renderer->SharedMaterial()->SetColor(Material::COLOR, {1, 0, 0, 1});
    const int red = Count(screen_.Frame(), Red);
    EXPECT_GT(red, 20);

    MaterialPropertyBlock block;
    block.SetColor(Material::COLOR, {0, 0, 1, 1});
    // The material stays red underneath; the block overrides the same property for this renderer.
    renderer->SetPropertyBlock(block);
    const std::vector<Color32> px = screen_.Frame();
    EXPECT_EQ(Count(px, Red), 0);
    // An equal count shows that the block changed the colour and not which pixels are covered.
    EXPECT_EQ(Count(px, Blue), red);
    EXPECT_EQ(label_->tint, Color::White()) << "the label's own tint is left as it was";
}

TEST_F(WorldTextLabelTest, ALongTextIsPagedInItsBoxBeforeItIsDrawn) {
    label_->overflow = TextOverflow::Page;
    label_->SetText("Um texto bem comprido que não cabe numa placa pequena de uma linha só.");
    // The page counts are read without drawing a frame, so the layout has to be brought up to date
    // by hand.
    label_->ForceMeshUpdate();
    EXPECT_GE(label_->PageCount(), 2);
    // Indexes are inclusive and count from 0, so the last page must end at the character count
    // less one, or some text would never be shown.
    EXPECT_EQ(label_->PageLastCharacterIndex(label_->PageCount() - 1),
              label_->CharacterCount() - 1);
}

}  // namespace
}  // namespace engine::ui
