// What finishing a level writes into the saved game: furthest level, coins, best move count.
#pragma once

#include <cstdint>

#include "play/GameSave.h"

class LevelProgress final {
public:
    // Records the level as finished with `numberOfMoves` and the running coin total, and
    // returns the index of the level that follows it (the last level again after the last one).
    // The furthest level reached never goes back and the best move count never gets worse.
    // The caller saves.
    static int RecordFinishedLevel(GameSave::Data& data, int currentLevelIndex, int numberOfMoves,
                                   int currentCoin, int levelCount);

    // The part of the above that a win makes true at once: the completion record and the next
    // level unlocked. Recording the same win again changes nothing. Returns the next level.
    static int RecordCompletion(GameSave::Data& data, int currentLevelIndex, int numberOfMoves,
                                int levelCount);

    // Completion records of levels outside 0 .. levelCount - 1 (a save from a longer catalogue,
    // or edited by hand); returns how many it dropped.
    static int DropUnknownLevels(GameSave::Data& data, int levelCount);

    // a + b, held at the ends of the 32-bit range instead of wrapping.
    static int SaturatedSum(int a, std::int64_t b);
};
