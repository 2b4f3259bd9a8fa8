// Lines and rectangles drawn into a writable texture's pixels.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "pixel/TextureDrawUtil.h"

namespace {

using engine::Color;
using engine::gfx::WritableTexture;

// Collects the pixels that are exactly white. As a set it ignores the order of drawing and pixels
// written twice.
std::set<std::pair<int, int>> Lit(const WritableTexture& tex) {
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < tex.Height(); ++y)
        for (int x = 0; x < tex.Width(); ++x)
            if (tex.GetPixel(x, y) == Color::White()) lit.insert({x, y});
    return lit;
}

TEST(TextureDrawUtil, LineSetsBothEndsAndTheBresenhamPixelsBetween) {
    struct Case {
        int x0, y0, x1, y1;
        std::set<std::pair<int, int>> expected;
    };
    // The second line is the first one reversed, yet it lights other pixels. Half-way ties step
    // away from the start: at x = 1 the exact y is 0.5, which becomes 1 when coming from (0, 0)
    // and 0 when coming from (4, 2).
    const Case cases[] = {
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {1, 1, 3, 3, {{1, 1}, {2, 2}, {3, 3}}},
        {2, 4, 2, 1, {{2, 4}, {2, 3}, {2, 2}, {2, 1}}},
        {3, 3, 3, 3, {{3, 3}}},
    };
    for (const Case& c : cases) {
        WritableTexture tex(6, 6, Color::Black());
        vesk::TextureDrawUtil::Line(tex, c.x0, c.y0, c.x1, c.y1, Color::White());
        EXPECT_EQ(Lit(tex), c.expected) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
    }
}

TEST(TextureDrawUtil, RectFillColoursExactlyItsRowsAndColumns) {
    WritableTexture tex(8, 8, Color::Black());
    vesk::TextureDrawUtil::RectFill(tex, Color::White(), 2, 3, 4, 2);
    std::set<std::pair<int, int>> expected;
    // Start (2, 3) with width 4 and height 2 covers columns 2 to 5 and rows 3 to 4, both ends
    // included.
    for (int x = 2; x <= 5; ++x)
        for (int y = 3; y <= 4; ++y) expected.insert({x, y});
    EXPECT_EQ(Lit(tex), expected);
    // A zero width or a negative height must leave the white pixels as they were.
    vesk::TextureDrawUtil::RectFill(tex, Color::Clear(), 0, 0, 0, 5);
    vesk::TextureDrawUtil::RectFill(tex, Color::Clear(), 0, 0, 5, -1);
    EXPECT_EQ(Lit(tex), expected);
    // From (6, 6) only columns and rows 6 and 7 exist, so 4 of the 25 pixels are added.
    vesk::TextureDrawUtil::RectFill(tex, Color::White(), 6, 6, 5, 5);  // clipped at the edge
    EXPECT_EQ(Lit(tex).size(), expected.size() + 4);
}

TEST(TextureDrawUtil, FillSetsEveryPixelAndLeavesTheUploadToTheCaller) {
    WritableTexture tex(3, 3, Color::Black());
    vesk::TextureDrawUtil::Fill(tex, Color::White());
    EXPECT_EQ(Lit(tex).size(), 9u);
    EXPECT_EQ(tex.Uploaded(), nullptr);
}

}  // namespace
