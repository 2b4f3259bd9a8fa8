// How many positions a level's full exploration typically caches, by its colours and spare tubes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

// Measured on the shipped catalogue (two spare tubes) and on dealt boards with three. The solver
// reserves its table for this many positions, so a typical level never rehashes on the way up; a
// bigger one grows as usual. Kept near the typical size rather than the largest: memory reserved
// and not filled is still spread over by the hashing, so it is paid for.
inline std::size_t ExpectedPositions(int colors, int spareTubes) {
    // By colours 0 to 12; more colours count as 12.
    static constexpr std::array<std::size_t, 13> kTwoSpare = {
        0, 0, 0, 0, 1'000, 2'500, 6'500, 12'000, 23'000, 40'000, 40'000, 40'000, 40'000};
    static constexpr std::array<std::size_t, 13> kThreeSpare = {
        0,      0,       0,       0,         20'000,    20'000,   20'000,
        64'000, 100'000, 500'000, 1'600'000, 1'800'000, 5'000'000};
    const auto c = static_cast<std::size_t>(std::clamp(colors, 0, 12));
    if (spareTubes <= 1) return 0;
    return spareTubes == 2 ? kTwoSpare[c] : kThreeSpare[c];
}
