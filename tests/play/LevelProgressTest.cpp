// Finishing a level: the next level, the furthest level reached, coins and best move counts.
#include "play/LevelProgress.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelProgress, MovesOnAndRecordsTheFirstFinish) {
    GameSave::Data data;
    data.levelIndex = 3;
    data.rateUsCounter = 4;
    EXPECT_EQ(LevelProgress::RecordFinishedLevel(data, 3, 17, 120, 200), 4);
    EXPECT_EQ(data.levelIndex, 4);
    EXPECT_EQ(data.coins, 120);
    EXPECT_EQ(data.levelCompletedInfo.at(3).numberOfMoves, 17);
    EXPECT_EQ(data.rateUsCounter, 5);
}

TEST(LevelProgress, AReplayKeepsTheBestMoveCountAndTheFurthestLevel) {
    GameSave::Data data;
    data.levelIndex = 9;
    data.levelCompletedInfo[2] = {12};
    EXPECT_EQ(LevelProgress::RecordFinishedLevel(data, 2, 15, 0, 200), 3);
    EXPECT_EQ(data.levelCompletedInfo.at(2).numberOfMoves, 12);
    EXPECT_EQ(data.levelIndex, 9);

    LevelProgress::RecordFinishedLevel(data, 2, 10, 0, 200);
    EXPECT_EQ(data.levelCompletedInfo.at(2).numberOfMoves, 10);
}

TEST(LevelProgress, AfterTheLastLevelTheLastLevelComesAgain) {
    GameSave::Data data;
    data.levelIndex = 199;
    EXPECT_EQ(LevelProgress::RecordFinishedLevel(data, 199, 30, 5, 200), 199);
    EXPECT_EQ(data.levelIndex, 199);
}

TEST(LevelProgress, AnEmptyCatalogueGivesLevelZeroInsteadOfAnInvalidIndex) {
    GameSave::Data data;
    EXPECT_EQ(LevelProgress::RecordFinishedLevel(data, 0, 5, 0, 0), 0);
}

}  // namespace
