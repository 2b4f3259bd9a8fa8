// Measures over the shipped catalogue: each level's full exploration, and the hints a player
// could ask for from every position of the biggest levels.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/SortBallGameLevelGenerator.h"

namespace bench {

using Recipe = SortBallGameLevelGenerator::SortBallLevelConfig;

struct Exploration {
    int level = 0;
    std::size_t positions = 0;  // cached by the level's load-time search
    double seconds = 0;
};

// The load-time search of every level, one after another on this thread.
std::vector<Exploration> ExploreCatalogue(const std::vector<Recipe>& levels);

struct HintSweep {
    std::size_t hints = 0;  // one per reachable position
    double medianSeconds = 0;
    // The worst by the thread's processor time: on a busy machine the worst by the clock is
    // whichever hint the system happened to set aside for other work.
    double worstSeconds = 0;
    double worstWallSeconds = 0;  // the worst by the clock, for comparison
    int worstLevel = -1;
    std::string worstBoard;
};

// For each level: its load-time cache, then the hint from every position reachable from its
// board, in breadth-first order, each searched as the game does after a move, into that cache.
HintSweep SweepHints(const std::vector<Recipe>& levels, const std::vector<int>& which);

// The value below which a share q of the values lie (nearest rank); 0 for none.
double Quantile(std::vector<double> values, double q);

}  // namespace bench
