// Saved-game bookkeeping of a finished level.
#include "play/LevelProgress.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Updates the save data in memory for a finished level and leaves writing it out to the caller.
// RecordFinishedLevel has RecordCompletion keep the best move count and unlock the next level,
// then stores the coin total and counts the finish, which, unlike the completion record, changes
// on a repeated call.
int LevelProgress::RecordFinishedLevel(GameSave::Data& data, int currentLevelIndex,
                                       int numberOfMoves, int currentCoin, int levelCount) {
    const int next = RecordCompletion(data, currentLevelIndex, numberOfMoves, levelCount);
    data.coins = currentCoin;
    data.rateUsCounter = SaturatedSum(data.rateUsCounter, 1);
    return next;
}

int LevelProgress::RecordCompletion(GameSave::Data& data, int currentLevelIndex, int numberOfMoves,
                                    int levelCount) {
    // An empty catalogue would give -1 here; std::clamp needs its upper bound not to fall below
    // its lower one.
    const int last = std::max(levelCount - 1, 0);
    // With 10 levels, finishing index 9 asks for 10 and gets 9 again.
    const int next = std::clamp(currentLevelIndex + 1, 0, last);
    data.levelIndex = std::max(next, data.levelIndex);
    const auto stored = data.levelCompletedInfo.find(currentLevelIndex);
    // Finishing in 12 moves after a stored 9 keeps 9.
    const int best = stored == data.levelCompletedInfo.end()
                         ? numberOfMoves
                         : std::min(numberOfMoves, stored->second.numberOfMoves);
    data.levelCompletedInfo[currentLevelIndex] = GameSave::LevelCompletedInfo{best};
    return next;
}

int LevelProgress::DropUnknownLevels(GameSave::Data& data, int levelCount) {
    return static_cast<int>(std::erase_if(data.levelCompletedInfo, [levelCount](const auto& entry) {
        return entry.first < 0 || entry.first >= levelCount;
    }));
}

int LevelProgress::SaturatedSum(int a, std::int64_t b) {
    // b is an int or its negation: the sum always fits in 64 bits.
    const std::int64_t sum = a + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}
