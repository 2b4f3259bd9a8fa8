// The start-up bench's reading of trace files and its medians over several starts.
#include <gtest/gtest.h>

#include "bench/StartupSteps.h"

namespace bench {
namespace {

TEST(StartupSteps, LinesAreTimedFromTheLaunchAndBrokenOnesSkipped) {
    const std::string text =
        "main\t3000000\n"
        "no tab here\n"
        "\t5000000\n"                      // no name
        "window\t\n"                       // no time
        "renderer\t12x\n"                  // not a number
        "main scene: pet\t4500000\n"       // a name may hold blanks and colons
        "first frame presented\t9000000";  // the last line without its newline
    const std::vector<StartupStep> steps = ReadStartupTrace(text, 1'000'000);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].name, "main");
    EXPECT_DOUBLE_EQ(steps[0].msSinceLaunch, 2.0);
    EXPECT_EQ(steps[1].name, "main scene: pet");
    EXPECT_DOUBLE_EQ(steps[1].msSinceLaunch, 3.5);
    EXPECT_EQ(steps[2].name, "first frame presented");
    EXPECT_DOUBLE_EQ(steps[2].msSinceLaunch, 8.0);
}

TEST(StartupSteps, SummaryTakesMinAndMedianAndEachStepFromTheOneBefore) {
    // Three starts; the third never showed the board.
    const std::vector<std::vector<StartupStep>> starts = {
        {{"main", 10}, {"first frame presented", 40}, {"board frame presented", 90}},
        {{"main", 20}, {"first frame presented", 30}, {"board frame presented", 70}},
        {{"main", 30}, {"first frame presented", 60}},
    };
    const StartupSummary summary = Summarise(starts);
    EXPECT_EQ(summary.firstPresent.runs, 3);
    EXPECT_DOUBLE_EQ(summary.firstPresent.min, 30);
    EXPECT_DOUBLE_EQ(summary.firstPresent.median, 40);
    EXPECT_EQ(summary.boardPresent.runs, 2);
    EXPECT_DOUBLE_EQ(summary.boardPresent.min, 70);
    EXPECT_DOUBLE_EQ(summary.boardPresent.median, 80);  // an even count: the mean of the middle two

    ASSERT_EQ(summary.steps.size(), 3u);
    EXPECT_EQ(summary.steps[0].name, "main");
    EXPECT_DOUBLE_EQ(summary.steps[0].medianOwn, 20);  // the first step runs from the launch
    EXPECT_EQ(summary.steps[1].name, "first frame presented");
    EXPECT_DOUBLE_EQ(summary.steps[1].medianOwn, 30);  // 30, 10, 30
    EXPECT_EQ(summary.steps[2].name, "board frame presented");
    EXPECT_DOUBLE_EQ(summary.steps[2].medianOwn, 45);  // 50, 40
    EXPECT_EQ(summary.steps[2].runs, 2);
}

TEST(StartupSteps, NoStartsGiveAnEmptySummary) {
    const StartupSummary summary = Summarise({});
    EXPECT_EQ(summary.boardPresent.runs, 0);
    EXPECT_TRUE(summary.steps.empty());
}

}  // namespace
}  // namespace bench
