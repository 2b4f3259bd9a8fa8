// Full explorations timed level by level, and hints from every reachable position.
#include "bench/CatalogueSweep.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <deque>
#include <unordered_set>

#include "core/SortBallModelSolver.h"

namespace bench {

namespace {
using Clock = std::chrono::steady_clock;

// Times the solver on catalogue boards, by the clock and by the thread's processor time.
// ExploreCatalogue builds and drops one cache per level, while SweepHints keeps a level's cache
// and walks the reachable positions breadth-first, solving each one into it. Quantile condenses
// the collected times.
double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
}  // namespace

double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
    // Ranks count from 1: for five values q = 0.5 gives ceil(2.5) = 3, so index 2, the middle one.
    // q = 0 gives the smallest value and q = 1 the largest.
    return values[std::min(values.size() - 1, rank == 0 ? 0 : rank - 1)];
}

std::vector<Exploration> ExploreCatalogue(const std::vector<Recipe>& levels) {
    std::vector<Exploration> out;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Recipe& r = levels[i];
        const SortBallModel board(r.colors, r.emptyTubes, r.randSeed);
        // Taken after the board is set up, so the time covers only the solver and its cache.
        const auto start = Clock::now();
        SortBallModelSolver solver(board);
        const auto cache = solver.BuildCache();
        out.push_back({static_cast<int>(i), cache->Count(), SecondsSince(start)});
    }
    return out;
}

HintSweep SweepHints(const std::vector<Recipe>& levels, const std::vector<int>& which) {
    HintSweep sweep;
    std::vector<double> times;
    for (const int level : which) {
        const Recipe& r = levels[static_cast<std::size_t>(level)];
        const SortBallModel start(r.colors, r.emptyTubes, r.randSeed);
        SortBallModelSolver builder(start);
        const auto cache = builder.BuildCache();
        // Positions are told apart by canonical string but queued in their plain form, so
        // equivalent boards are visited once and the one solved is a board really reached.
        std::unordered_set<std::string> seen{start.ToCanonicalString()};
        std::deque<std::string> queue{start.ToString()};
        SortBallModel board;
        while (!queue.empty()) {
            board.SetupFromString(queue.front());
            queue.pop_front();
            const auto begin = Clock::now();
            const double threadBegin = ThreadSeconds();
            // Constructing the solver is part of the hint's cost, so both timers start before it.
            SortBallModelSolver hint(board, cache);
            (void)hint.Solve();
            const double threadSeconds = ThreadSeconds() - threadBegin;
            const double seconds = SecondsSince(begin);
            times.push_back(seconds);
            sweep.worstWallSeconds = std::max(sweep.worstWallSeconds, seconds);
            if (threadSeconds > sweep.worstSeconds) {
                sweep.worstSeconds = threadSeconds;
                sweep.worstLevel = level;
                sweep.worstBoard = board.ToString();
            }
            const auto moves = board.GetValidMoves();
            // A position without moves has already been timed and counted; it just adds nothing to
            // the queue.
            if (!moves) continue;
            for (const IndexMove& m : *moves) {
                board.MoveBall(m.fromTubeIndex, m.toTubeIndex);
                if (seen.insert(board.ToCanonicalString()).second)
                    queue.push_back(board.ToString());
                // One board serves all the moves, so each must be undone before the next is tried.
                board.UndoMoveBall(m.fromTubeIndex, m.toTubeIndex);
            }
        }
    }
    sweep.hints = times.size();
    sweep.medianSeconds = Quantile(times, 0.5);
    return sweep;
}

}  // namespace bench
