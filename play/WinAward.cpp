// The award arithmetic of a won level.
#include "play/WinAward.h"

#include "play/UISortBallGame.h"

int WinAward::HalfRoundedToEven(int value) {
    const int half = value / 2;
    const bool odd = value % 2 != 0;
    if (!odd) return half;
    // value / 2 truncates toward zero; the exact half lies between half and half ± 1.
    const int other = value > 0 ? half + 1 : half - 1;
    return half % 2 == 0 ? half : other;
}

WinAward WinAward::Compute(std::optional<int> recordBefore, int bestMoveCount, int moves) {
    WinAward award;
    award.stars = UISortBallGame::CalculateStarScore(moves, bestMoveCount);
    award.retryOffered = bestMoveCount < moves;
    if (!recordBefore) award.coins = bestMoveCount;
    const bool recordWasPerfect = recordBefore && *recordBefore <= bestMoveCount;
    if (moves <= bestMoveCount && !recordWasPerfect)
        award.coins += HalfRoundedToEven(bestMoveCount);
    return award;
}
