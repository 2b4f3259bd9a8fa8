// A sample of the soak run: levels in a row won by the pet's help, with nothing in the log.
#include <gtest/gtest.h>

#include <iostream>

#include "scenes/Soak.h"

namespace {

TEST(Soak, ASampleOfLevelsInARowIsWonByThePetsHelpWithNoWarning) {
    const Soak::Report report = Soak::Run({Soak::FIRST_LEVEL_INDEX, BALLSORT_SOAK_LEVELS});
    EXPECT_TRUE(report.failure.empty()) << report.failure;
    EXPECT_EQ(report.levelsWon, BALLSORT_SOAK_LEVELS);
    EXPECT_GE(report.helpsBought, report.levelsWon);
    EXPECT_TRUE(report.warnings.empty()) << report.Text();
    EXPECT_GT(report.residentAtEnd, 0);
    std::cout << report.Text();
}

TEST(Soak, RefusesWhatTheCatalogueCannotPlay) {
    EXPECT_FALSE(Soak::Check({Soak::FIRST_LEVEL_INDEX, 0}).empty());
    EXPECT_FALSE(Soak::Check({0, 5}).empty())
        << "the call button is offered from its first level on";
    EXPECT_FALSE(Soak::Check({Soak::FIRST_LEVEL_INDEX, 1'000'000}).empty());
    EXPECT_TRUE(Soak::Check({Soak::FIRST_LEVEL_INDEX, 1}).empty());
    const Soak::Report refused = Soak::Run({Soak::FIRST_LEVEL_INDEX, 0});
    EXPECT_FALSE(refused.failure.empty());
    EXPECT_FALSE(refused.Passed());
}

}  // namespace
