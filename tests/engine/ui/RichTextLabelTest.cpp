// The rich-text label on a canvas: paging with character ranges, and the inline coin icon on the
// pixel grid.
#include <gtest/gtest.h>

#include <algorithm>

#include "OffscreenHarness.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/RichTextLabel.h"

namespace engine::ui {
namespace {

using gfx::Color32;

// Renders a rich-text label offscreen and judges it by counting pixels of a given colour or
// measuring the area they fill. The fixture sets up a camera, a canvas and a 120 × 36 label in
// page mode; tests about icons switch it to plain overflow. Each test changes the label's fields
// or text and then takes a frame, which shows the new state. Only the page and character queries
// made before any frame need a forced layout first.
class RichTextLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* cam = GameObject::Create("Camera");
        cam->AddComponent<Camera>()->SetOrthographicSize(10.0f);
        GameObject* root = GameObject::Create("Canvas");
        root->SetLayer(Layers::UI);
        root->AddComponent<Canvas>();
        GameObject* o = GameObject::Create("Label", root);
        auto* rect = o->AddComponent<LayoutRect>();
        rect->sizeDelta = {120, 36};
        label_ = o->AddComponent<RichTextLabel>();
        label_->fontSize = 10;
        label_->overflow = TextOverflow::Page;
    }

    // Pixels of the label's box (centred: x 30 to 150, y 142 to 178) that are not black.
    int LitPixels(const std::vector<Color32>& px, bool (*match)(Color32)) {
        int lit = 0;
        for (int y = 142; y < 178; ++y)
            for (int x = 30; x < 150; ++x) lit += match(screen_.At(px, x, y)) ? 1 : 0;
        return lit;
    }

    testing::OffscreenHarness screen_;
    RichTextLabel* label_ = nullptr;
};

TEST_F(RichTextLabelTest, ALongMessageIsPagedAndEachPageReportsItsCharacterRange) {
    const std::string text =
        "As bolas podem ser movidas para os <color=\"purple\">tubos vazios</color> ou sobre outras "
        "bolas com a "
        "mesma cor. Só cabem quatro bolas em cada tubo, e cada tubo completo fica trancado.";
    label_->SetText(text);
    // Lays the text out at once, so the page queries below can be answered before any frame is
    // drawn.
    label_->ForceMeshUpdate();
    // Stops the test here if the text fits on one page, since the rest compares two different
    // pages.
    ASSERT_GE(label_->PageCount(), 2);
    EXPECT_EQ(label_->PageFirstCharacterIndex(0), 0);
    for (int p = 1; p < label_->PageCount(); ++p) {
        // Pages meet with no gap or overlap: if one ends at character 40, the next starts at 41.
        // With the checks on the first and last index, the ranges cover the whole text.
        EXPECT_EQ(label_->PageFirstCharacterIndex(p), label_->PageLastCharacterIndex(p - 1) + 1);
    }
    EXPECT_EQ(label_->PageLastCharacterIndex(label_->PageCount() - 1),
              label_->CharacterCount() - 1);

    const auto white = [](Color32 c) { return c.r > 128 && c.g > 128 && c.b > 128; };
    // Counts from 1, while the page index in the queries above counts from 0. The last page is
    // therefore PageCount() here and PageCount() - 1 there.
    label_->pageToDisplay = 1;
    const auto first = screen_.Frame();
    label_->pageToDisplay = label_->PageCount();
    const auto last = screen_.Frame();
    EXPECT_GT(LitPixels(first, white), 50);
    EXPECT_GT(LitPixels(last, white), 50);
    EXPECT_NE(first, last);
    // The purple span is on the first page only.
    const auto purple = [](Color32 c) { return c.r > 100 && c.b > 150 && c.g < 80; };
    EXPECT_GT(LitPixels(first, purple), 10);
}

TEST_F(RichTextLabelTest, ACoinIconIsDrawnInlineAfterThePrice) {
    label_->overflow = TextOverflow::Overflow;
    // The limit on blue keeps white text from counting as coin.
    const auto yellowish = [](Color32 c) { return c.r > 150 && c.g > 100 && c.b < 100; };
    label_->SetText(" 10");
    // The price alone sets the baseline: it has no yellowish pixels, so those found in the second
    // frame come from the icon.
    const auto plain = screen_.Frame();
    label_->SetText(" 10<sprite=\"font_icos\" name=\"coin\">");
    const auto withCoin = screen_.Frame();
    // A space, two digits and the sprite, which counts as one character however long its tag is.
    EXPECT_EQ(label_->CharacterCount(), 4);
    EXPECT_EQ(LitPixels(plain, yellowish), 0);
    EXPECT_GT(LitPixels(withCoin, yellowish), 20);
}

TEST_F(RichTextLabelTest, AnInlineSpriteIsDrawnAtAWholeMultipleOfItsOwnPixels) {
    // The 8 × 8 coin at the largest whole scale no taller than the font, at least its own size.
    struct Case {
        float fontSize;
        int side;
    };
    // The scale is the font size divided by 8, rounded down but at least 1. Sizes 5, 10 and 15
    // give 1 and a side of 8; 16 and 23 give 2 and a side of 16.
    for (const Case c : {Case{5, 8}, Case{10, 8}, Case{15, 8}, Case{16, 16}, Case{23, 16}}) {
        label_->overflow = TextOverflow::Overflow;
        label_->fontSize = c.fontSize;
        label_->SetText("<sprite=\"font_icos\" name=\"coin\">");
        const auto px = screen_.Frame();
        // Starts inside out, so the first lit pixel sets all four bounds. If nothing were drawn,
        // the width would come to -1 - 180 + 1 = -180 and the check would fail.
        int left = 180, right = -1, top = 320, bottom = -1;
        // Searches the whole screen and not just the label's box, so an icon that spills over is
        // still measured in full.
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 180; ++x) {
                const Color32 p = screen_.At(px, x, y);
                if (p.r + p.g + p.b == 0) continue;  // the camera's black
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        // Both bounds are lit pixels, hence the + 1: columns 86 to 93 make a side of 8.
        EXPECT_EQ(right - left + 1, c.side) << "font " << c.fontSize;
        EXPECT_EQ(bottom - top + 1, c.side) << "font " << c.fontSize;
    }
}

}  // namespace
}  // namespace engine::ui
