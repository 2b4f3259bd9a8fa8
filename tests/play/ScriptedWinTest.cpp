// The first level played to the win through taps only, following the hints, then Next: saved as
// completed.
#include <gtest/gtest.h>

#include "engine/objects/Objects.h"
#include "engine/platform/Services.h"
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

    ASSERT_TRUE(driver.PlayToTheWin());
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

GameSave::Data SavedNow() {
    return GameSave(PlayDriver::SaveFolder().string() + "/").data;
}

// Level 0's best move count is 5: a first win in 5 moves earns 5 coins and the bonus of 2.
TEST(ScriptedWin, AWinSurvivesClosingTheGameATenthOfASecondAfterTheWinningMove) {
    {
        PlayDriver driver(0);
        ASSERT_TRUE(driver.PlayToTheWinningMove());
        ASSERT_EQ(driver.Game().CurrentNumberOfMoves(), 5);
        driver.StepSeconds(0.1);
        EXPECT_EQ(driver.Game().Coins(), 0) << "the level complete screen credits the coins itself";
    }  // the game closes before the level complete screen is up
    const GameSave::Data saved = SavedNow();
    ASSERT_TRUE(saved.levelCompletedInfo.contains(0));
    EXPECT_EQ(saved.levelCompletedInfo.at(0).numberOfMoves, 5);
    EXPECT_EQ(saved.levelIndex, 1);
    EXPECT_EQ(saved.coins, 7);
}

TEST(ScriptedWin, TheLevelCompleteScreenStillAwardsTheWinOnce) {
    PlayDriver driver(0);
    ASSERT_TRUE(driver.PlayToTheWinningMove());
    auto* screen = engine::Objects::FindObjectOfType<NextLevelScreen>(true);
    ASSERT_NE(screen, nullptr);
    driver.StepSeconds(5.0);
    EXPECT_EQ(screen->WinCoin(), 7) << "worked out from the record as it stood before the win";
    driver.TapElement(screen->nextButtonAnim->GetGameObject());
    driver.StepSeconds(2.0);
    EXPECT_EQ(driver.Game().CurrentLevelIndex(), 1);
    EXPECT_EQ(driver.Game().Coins(), 7);
    EXPECT_EQ(SavedNow().coins, 7);
    EXPECT_EQ(SavedNow().rateUsCounter, 1);
}

}  // namespace
