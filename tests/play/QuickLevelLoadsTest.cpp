// Levels loaded in quick succession while their solves run on worker threads.
#include <gtest/gtest.h>

#include "core/SortBallGameLevelGenerator.h"
#include "play/UISortBallGame.h"
#include "tests/play/PlayDriver.h"

namespace {

TEST(QuickLevelLoads, HandOverOnlyTheLastLevelsSolveAndStopCleanly) {
    PlayDriver driver(0);
    UISortBallGame& game = driver.Game();
    const int count = SortBallGameLevelGenerator::Instance().Count();
    // Small and large boards, each left after a frame or two, some solves still running.
    for (int i = 0; i < 12; ++i) {
        game.LoadLevel((i * 37) % count);
        driver.Step(1 + i % 2);
    }
    game.LoadLevel(1);
    ASSERT_TRUE(driver.WaitForHint());
    const IndexMove first = driver.LastHint()->front();
    EXPECT_TRUE(game.CanMove(first.fromTubeIndex, first.toTubeIndex));

    game.LoadLevel(count - 1);  // the controller goes with the driver while this solve runs
}

}  // namespace
