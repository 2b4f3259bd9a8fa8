// Saved-game bookkeeping of a finished level.
#include "play/LevelProgress.h"

#include <algorithm>

int LevelProgress::RecordFinishedLevel(GameSave::Data& data, int currentLevelIndex,
                                       int numberOfMoves, int currentCoin, int levelCount) {
    const int last = std::max(levelCount - 1, 0);
    const int next = std::clamp(currentLevelIndex + 1, 0, last);
    data.levelIndex = std::max(next, data.levelIndex);
    data.coins = currentCoin;
    const auto stored = data.levelCompletedInfo.find(currentLevelIndex);
    const int best = stored == data.levelCompletedInfo.end()
                         ? numberOfMoves
                         : std::min(numberOfMoves, stored->second.numberOfMoves);
    data.levelCompletedInfo[currentLevelIndex] = GameSave::LevelCompletedInfo{best};
    data.rateUsCounter += 1;
    return next;
}
