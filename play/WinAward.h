// What a win earns: the coins and the star score, worked out from the level's record before the
// win.
#pragma once

#include <optional>

class WinAward final {
public:
    int coins = 0;
    int stars = 0;              // 0 to 2, as UISortBallGame::CalculateStarScore
    bool retryOffered = false;  // the player needed more moves than the level's best

    // recordBefore: the fewest moves the level had been finished with before this win, none
    // for a first win. A first win pays the best move count; a win within it pays half of it
    // more (halves rounded to even), but only the first time the level is finished that well.
    static WinAward Compute(std::optional<int> recordBefore, int bestMoveCount, int moves);

    // round(value × 0.5), a half going to the even neighbour: 5 gives 2, 7 gives 4.
    static int HalfRoundedToEven(int value);
};
