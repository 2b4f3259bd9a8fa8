// The coins, stars and Retry offer of a win, from the level's record before it.
#include <gtest/gtest.h>

#include <optional>

#include "play/WinAward.h"

namespace {

// Runs WinAward::Compute on a table of wins and compares coins, stars and the Retry flag with
// hand-set results. In the rows, a first win (nullopt) pays best, plus half of best when moves
// reach it. A replay pays only that half, and only if the old record was above best: record 8,
// best 7, moves 7 pays 4. Retry is expected exactly where stars stay below 2.
struct AwardCase {
    const char* what;
    std::optional<int> recordBefore;
    int best;
    int moves;
    int coins;
    int stars;
    bool retry;
};

class WinAwardCases : public ::testing::TestWithParam<AwardCase> {};

TEST_P(WinAwardCases, PaysWhatTheRulesSay) {
    const AwardCase& c = GetParam();
    const WinAward award = WinAward::Compute(c.recordBefore, c.best, c.moves);
    EXPECT_EQ(award.coins, c.coins) << c.what;
    EXPECT_EQ(award.stars, c.stars) << c.what;
    EXPECT_EQ(award.retryOffered, c.retry) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Wins, WinAwardCases,
    ::testing::Values(AwardCase{"first win over par", std::nullopt, 7, 9, 7, 1, true},
                      AwardCase{"first win at par", std::nullopt, 7, 7, 11, 2, false},
                      AwardCase{"first win at par, half rounds down to even", std::nullopt, 5, 5, 7,
                                2, false},
                      AwardCase{"first win far over par", std::nullopt, 10, 15, 10, 0, true},
                      AwardCase{"replay of a perfect level", 5, 5, 5, 0, 2, false},
                      AwardCase{"replay improving to par", 8, 7, 7, 4, 2, false},
                      AwardCase{"replay improving, still over par", 12, 7, 9, 0, 1, true},
                      AwardCase{"replay worse than the record", 9, 7, 11, 0, 0, true},
                      AwardCase{"replay below par of a record above it", 6, 5, 4, 2, 2, false}));

TEST(WinAward, HalvesRoundToTheEvenNeighbour) {
    // Odd values have two equally near halves and the even one wins: 5 gives 2.5 and so 2, while 7
    // gives 3.5 and so 4.
    const int expected[][2] = {{5, 2}, {7, 4}, {13, 6}, {15, 8}, {6, 3}, {1, 0}, {3, 2}, {0, 0}};
    for (const auto& [best, half] : expected)
        EXPECT_EQ(WinAward::HalfRoundedToEven(best), half) << best;
}

}  // namespace
