// Tube positions for boards of one and two rows.
#include <gtest/gtest.h>

#include <vector>

#include "core/SortBallGameLevelGenerator.h"
#include "play/TubeLayout.h"

namespace {

// Checks where TubeLayout puts each tube, first against exact hand-listed coordinates for four
// board sizes, then through the row-splitting rule and the limit of two rows. Row and Join build
// the expected lists in tube order, upper row first, and the parameterised test compares them
// index by index. In the listed cases every row is centred on x = -0.5, and rows are 6 units
// apart.
struct LayoutCase {
    int count;
    std::vector<TubeLayout::Position> expected;
};

class TubeLayoutPositions : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TubeLayoutPositions, PlaceEveryTubeOnTheExpectedPixel) {
    const LayoutCase& c = GetParam();
    // Stops a case whose list and count disagree before the loop reads past the end of expected.
    ASSERT_EQ(static_cast<int>(c.expected.size()), c.count);
    for (int i = 0; i < c.count; ++i) {
        const TubeLayout::Position p = TubeLayout::TubePosition(i, c.count);
        // Exact: every expected value is a multiple of 1/16 and so representable.
        EXPECT_EQ(p.x, c.expected[i].x) << "tube " << i << " of " << c.count;
        EXPECT_EQ(p.y, c.expected[i].y) << "tube " << i << " of " << c.count;
    }
}

std::vector<TubeLayout::Position> Row(std::vector<float> xs, float y) {
    std::vector<TubeLayout::Position> row;
    for (float x : xs) row.push_back({x, y});
    return row;
}

// Takes a by value, so the caller's row is left as it was and the joined copy is returned.
std::vector<TubeLayout::Position> Join(std::vector<TubeLayout::Position> a,
                                       const std::vector<TubeLayout::Position>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Whole sixteenths, so the gaps cannot be equal: they run 26, 25, 26, 26, 25, 26 sixteenths.
const std::vector<float> kSeven{-5.3125f, -3.6875f, -2.125f, -0.5f, 1.125f, 2.6875f, 4.3125f};

INSTANTIATE_TEST_SUITE_P(Boards, TubeLayoutPositions,
                         ::testing::Values(
                             // Halves of the grid round to the even pixel here (-4.71875 -> -4.75).
                             LayoutCase{4, Row({-4.75f, -1.875f, 0.875f, 3.75f}, -2.0f)},
                             LayoutCase{5, Join(Row({-4.25f, -0.5f, 3.25f}, 1.0f),
                                                Row({-3.3125f, 2.3125f}, -5.0f))},
                             LayoutCase{9, Join(Row({-5.0f, -2.75f, -0.5f, 1.75f, 4.0f}, 1.0f),
                                                Row({-4.75f, -1.875f, 0.875f, 3.75f}, -5.0f))},
                             LayoutCase{14, Join(Row(kSeven, 1.0f), Row(kSeven, -5.0f))}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             // The count is the whole test name, so two cases with the same count
                             // would clash.
                             return std::to_string(info.param.count) + "Tubes";
                         });

TEST(TubeLayout, KeepsSmallBoardsInOneRowAndSplitsLargerOnesEvenly) {
    EXPECT_EQ(TubeLayout::TubesPerRow(4), 7);
    // Half the tubes rounded up: 5 gives 3 above and 2 below.
    EXPECT_EQ(TubeLayout::TubesPerRow(5), 3);
    EXPECT_EQ(TubeLayout::TubesPerRow(9), 5);
    EXPECT_EQ(TubeLayout::TubesPerRow(14), 7);
    EXPECT_EQ(TubeLayout::TubesPerRow(16), 7);  // a third row past fourteen tubes
    // Index 14 at seven per row falls in row 2, and 1 - 2 * 6 = -11.
    EXPECT_EQ(TubeLayout::TubePosition(14, 16).y, -11.0f);
}

}  // namespace

TEST(TubeLayout, EveryBoardTheGamePlaysFitsInTwoRowsAndOneMoreTubeWouldNot) {
    const int most = SortBallGameLevelGenerator::PLAYABLE_TUBES;
    for (int count = 1; count <= most; ++count)
        for (int i = 0; i < count; ++i)
            EXPECT_GE(TubeLayout::TubePosition(i, count).y, -5.0f) << i << " of " << count;
    EXPECT_LT(TubeLayout::TubePosition(most, most + 1).y, -5.0f) << "a third row, below the view";
}
