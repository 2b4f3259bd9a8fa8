// What finishing a level writes into the saved game: furthest level, coins, best move count.
#pragma once

#include "play/GameSave.h"

class LevelProgress final {
public:
    // Records the level as finished with `numberOfMoves` and the running coin total, and
    // returns the index of the level that follows it (the last level again after the last one).
    // The furthest level reached never goes back and the best move count never gets worse.
    // The caller saves.
    static int RecordFinishedLevel(GameSave::Data& data, int currentLevelIndex, int numberOfMoves,
                                   int currentCoin, int levelCount);
};
