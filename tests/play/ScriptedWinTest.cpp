// The first level played to the win through taps only, following the hints, then Next: saved as completed.
#include <gtest/gtest.h>

#include "engine/Objects.h"
#include "engine/Services.h"
#include "play/GameSave.h"
#include "play/UISortBallGame.h"
#include "screens/NextLevelScreen.h"
#include "tests/play/PlayDriver.h"

namespace {

TEST(ScriptedWin, FollowingTheHintsWinsTheFirstLevelAndTheSaveFileRecordsIt) {
    PlayDriver driver(0);
    UISortBallGame& game = driver.Game();
    bool won = false;
    game.levelCompleteEvent.Add([&] { won = true; });

    for (int guard = 0; guard < 100 && !game.IsEndGame(); ++guard) {
        ASSERT_TRUE(driver.WaitForHint());
        const IndexMove m = driver.LastHint()->front();
        driver.Tap(m.fromTubeIndex);
        driver.Tap(m.toTubeIndex);
        ASSERT_TRUE(driver.Settle());
    }
    ASSERT_TRUE(game.IsEndGame());
    EXPECT_TRUE(won);
    const int moves = game.CurrentNumberOfMoves();

    // The level complete screen comes up; its Next button moves on and records the win.
    auto* screen = engine::Objects::FindObjectOfType<NextLevelScreen>(true);
    ASSERT_NE(screen, nullptr);
    driver.StepSeconds(5.0);
    driver.TapElement(screen->nextButtonAnim->GetGameObject());
    driver.StepSeconds(2.0);
    EXPECT_EQ(game.CurrentLevelIndex(), 1);
    GameSave reread(engine::Services::App().DataFolder());
    reread.Load();
    ASSERT_TRUE(reread.data.levelCompletedInfo.contains(0));
    EXPECT_EQ(reread.data.levelCompletedInfo.at(0).numberOfMoves, moves);
    EXPECT_EQ(reread.data.levelIndex, 1);
}

}  // namespace
