// Authoring and checking of level catalogues: the difficulty curve, seeded and spread over threads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/SortBallGameLevelGenerator.h"

namespace cli {

using Recipe = SortBallGameLevelGenerator::SortBallLevelConfig;

struct AuthorOptions {
    std::uint64_t seed = 1;  // of the platform random source that draws every deal seed
    int count = 1050;        // levels in the catalogue
    int threads = 1;
    std::int64_t maxPositions =
        40000;  // deals whose search space is larger are left out (solve speed)
};

// Colours of the level at index in a catalogue of count levels: 2 and 3 for the two tutorial
// levels, then 4 rising slowly to 12.
int ColorsForLevel(int index, int count);

// A catalogue along the curve: per level a handful of candidate deals, solved, of which the
// easiest is taken with a share that falls from 70% to 15% over the catalogue, otherwise one of
// the harder ones. The same options give the same catalogue on any number of threads.
std::vector<Recipe> AuthorCatalogue(const AuthorOptions& options,
                                    const std::function<void(const std::string&)>& progress);

struct VerifyReport {
    int checked = 0;
    std::vector<std::string> problems;  // one line per recipe that is not what it says
    double slowestSeconds = 0;
    int slowestLevel = -1;
};

// Deals and solves every recipe without a cache and compares the move count.
VerifyReport VerifyCatalogue(const std::vector<Recipe>& levels, int threads);

// Runs work(i) for i in [0, count) on up to threads threads.
void ParallelFor(int count, int threads, const std::function<void(int)>& work);

}  // namespace cli
