// Finishing a level: the next level, the furthest level reached, coins and best move counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "play/LevelProgress.h"

namespace {

// Checks the bookkeeping of a finished level on GameSave::Data values built in memory, with no
// scene and no file. RecordFinishedLevel takes the data, the finished level, its move count, the
// coins won and the number of levels in the catalogue; it updates the data in place and returns
// the level to play next. The other tests call RecordCompletion, SaturatedSum and
// DropUnknownLevels directly, to pin down repeated wins, 32-bit limits and stray records.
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
    // The 15 moves are worse than the stored 12, so the record stays. The result follows the
    // replayed level (2 + 1), not the furthest one, 9.
    EXPECT_EQ(LevelProgress::RecordFinishedLevel(data, 2, 15, 0, 200), 3);
    EXPECT_EQ(data.levelCompletedInfo.at(2).numberOfMoves, 12);
    EXPECT_EQ(data.levelIndex, 9);

    LevelProgress::RecordFinishedLevel(data, 2, 10, 0, 200);
    EXPECT_EQ(data.levelCompletedInfo.at(2).numberOfMoves, 10);
}

TEST(LevelProgress, AfterTheLastLevelTheLastLevelComesAgain) {
    GameSave::Data data;
    data.levelIndex = 199;
    // With 200 levels the last index is 199, so 199 + 1 would fall outside the catalogue.
    EXPECT_EQ(LevelProgress::RecordFinishedLevel(data, 199, 30, 5, 200), 199);
    EXPECT_EQ(data.levelIndex, 199);
}

TEST(LevelProgress, AnEmptyCatalogueGivesLevelZeroInsteadOfAnInvalidIndex) {
    GameSave::Data data;
    // Limiting the next level to count - 1 alone would give -1 here.
    EXPECT_EQ(LevelProgress::RecordFinishedLevel(data, 0, 5, 0, 0), 0);
}

TEST(LevelProgress, RecordingTheSameWinTwiceChangesNothing) {
    GameSave::Data data;
    data.levelIndex = 2;
    LevelProgress::RecordCompletion(data, 2, 17, 200);
    const GameSave::Data once = data;
    LevelProgress::RecordCompletion(data, 2, 17, 200);
    EXPECT_EQ(data, once);
    EXPECT_EQ(data.levelIndex, 3);
}

TEST(LevelProgress, SumsStopAtTheEndsOfThe32BitRange) {
    EXPECT_EQ(LevelProgress::SaturatedSum(2147483000, 1000), 2147483647);
    EXPECT_EQ(LevelProgress::SaturatedSum(-2147483000, -1000), -2147483647 - 1);
    // The second operand is +2147483648, one more than 32 bits hold, so it has to arrive as a
    // 64-bit value: -5 + 2147483648 = 2147483643.
    EXPECT_EQ(LevelProgress::SaturatedSum(-5, -static_cast<std::int64_t>(-2147483647 - 1)),
              2147483643);
    EXPECT_EQ(LevelProgress::SaturatedSum(40, 2), 42);

    GameSave::Data data;
    data.rateUsCounter = 2147483647;
    LevelProgress::RecordFinishedLevel(data, 0, 5, 0, 200);
    EXPECT_EQ(data.rateUsCounter, 2147483647);
}

TEST(LevelProgress, RecordsOfLevelsOutsideTheCatalogueAreDropped) {
    GameSave::Data data;
    data.levelCompletedInfo = {{-1, {3}}, {0, {4}}, {199, {5}}, {200, {6}}, {60000, {7}}};
    // The result counts the dropped records: -1, 200 and 60000. Both edges, 0 and 199, stay.
    EXPECT_EQ(LevelProgress::DropUnknownLevels(data, 200), 3);
    EXPECT_EQ(data.levelCompletedInfo,
              (std::map<std::int32_t, GameSave::LevelCompletedInfo>{{0, {4}}, {199, {5}}}));
}

}  // namespace
