// The solver across threads: the split search picks the chunk results as documented, searches that
// share a cache stay sound, and cancelling a cache build returns promptly with a partial cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#include "core/Log.h"
#include "core/SortBallModelSolver.h"
#include "tests/core/ReferenceSolver.h"

namespace {

// Reports through its return value instead of test expectations, so it can run inside a worker and
// pass its verdict back through a future. It plays on its own copy of the board and stops at the
// first illegal move, before applying it.
bool Solves(SortBallModel board, const std::vector<CanonicalMove>& moves) {
    for (const auto& m : board.CanonicalToMove(moves)) {
        if (!board.CanMove(m.fromTubeIndex, m.toTubeIndex)) return false;
        board.MoveBall(m.fromTubeIndex, m.toTubeIndex);
    }
    return board.IsEndGame();
}

}  // namespace

TEST(SolverThreads, SplitSearchTakesTheShortestChunkResultLowerChunkFirst) {
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    for (const auto& [colors, seed] : {std::pair{3, 1}, std::pair{4, 7}, std::pair{5, 2}}) {
        const SortBallModel board(colors, 2, seed);
        const int tubes = static_cast<int>(board.Tubes().size());
        // One processor is left out, and the count is kept between 1 and the number of colours.
        // hardware_concurrency may return 0 when it can't tell, and the inner max then still gives
        // one core.
        const int cores = std::min(std::max(1, processors - 1),
                                   colors);  // the mixed tubes are the non-empty ones
        std::shared_ptr<ReferenceSolver::RefNode> expected;
        // The expected chunk bounds. With 5 colours there are 7 tubes; on 4 cores d is 1 and r is
        // 3, so the chunks are 0-2, 2-4, 4-6 and 6-7, each end exclusive. A core at or past c
        // would get an empty range.
        const int c = std::min(tubes, cores);
        const int d = tubes / c;
        const int r = tubes - c * d;
        for (int i = 0; i < cores; ++i) {
            const int from = i * d + std::min(i, r);
            const int end = i < c ? from + d + (i < r ? 1 : 0) : from;
            ReferenceSolver::Cache cache;
            const auto result = ReferenceSolver(board).Search(cache, from, end);
            // The strict comparison settles ties: chunks are visited in rising order, so a later
            // chunk of equal length doesn't replace an earlier one.
            if (result && (!expected || result->counter < expected->counter)) expected = result;
        }
        SortBallModelSolver solver(board);
        const auto moves = solver.SolveMultCore();
        ASSERT_EQ(moves.has_value(), expected != nullptr);
        if (moves) {
            EXPECT_EQ(*moves, ReferenceSolver::ToList(expected)) << board.ToString();
        }
    }
}

TEST(SolverThreads, SplitSearchOverASharedCacheGivesAWorkingSolution) {
    const SortBallModel board(5, 2, 3);
    auto cache = std::make_shared<SolutionCache>();
    SortBallModelSolver solver(board, cache);
    const auto moves = solver.SolveMultCore();
    ASSERT_TRUE(moves.has_value());
    // Over a shared cache only a legal route to a solved board is required, not one particular
    // move list.
    EXPECT_TRUE(Solves(board, *moves));
    std::size_t checked = 0;
    cache->ForEach([&](const std::string& canonical, const SolutionCache::NodePtr& node) {
        // Replays entries 0, 97, 194 and so on. The counter rises for every entry, so the check
        // after the loop proves that the cache was filled and at least one entry was replayed.
        if (checked++ % 97 != 0) return;
        SortBallModel position;
        // A cache key is itself a board text, so the position can be rebuilt from it and its
        // stored moves played from there.
        position.SetupFromString(canonical);
        EXPECT_TRUE(Solves(position, SortBallModelSolver::NodeToList(node))) << canonical;
    });
    EXPECT_GT(checked, 0u);
}

TEST(SolverThreads, HintSearchesOnOneCacheFromSeveralThreadsStaySound) {
    const SortBallModel start(6, 2, 4);
    SortBallModelSolver builder(start);
    const auto cache = builder.BuildCache();
    std::vector<SortBallModel> positions;
    const std::vector<IndexMove> firstMoves = *start.GetValidMoves();
    for (const auto& m : firstMoves) {
        SortBallModel next = start.Copy();
        next.MoveBall(m.fromTubeIndex, m.toTubeIndex);
        positions.push_back(next);
    }
    std::vector<std::future<bool>> results;
    // The tasks hold references into positions, so the vector must be complete before the first
    // one starts: growing it later could move the boards.
    for (const auto& position : positions) {
        // The async policy forces real threads. With the default policy a task could be deferred
        // until get() and the searches would run one after another.
        results.push_back(std::async(std::launch::async, [&position, &cache] {
            SortBallModelSolver hint(position, cache);
            const auto moves = hint.Solve();
            // A first move may lead to a position without a solution, which is accepted; a
            // solution that is returned has to work.
            return !moves || Solves(position, *moves);
        }));
    }
    for (auto& r : results) EXPECT_TRUE(r.get());
}

TEST(SolverThreads, CancellingABuildReturnsPromptlyWithAPartialCache) {
    LogCapture log;
    const SortBallModel board(12, 3, 0);  // millions of positions: far longer than the test waits
    SortBallModelSolver solver(board);
    CancellationSource cts;
    // The task uses solver and cts by reference. Both are declared before build, and a future from
    // std::async waits in its destructor, so they outlive the task even when an assertion leaves
    // the test early.
    auto build = std::async(std::launch::async, [&] { return solver.BuildCache(cts); });
    // Lets the search get under way, so the cancel meets a running build; the test below covers a
    // cancel before the start.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto cancelledAt = std::chrono::steady_clock::now();
    cts.Cancel();
    ASSERT_EQ(build.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_LT(std::chrono::steady_clock::now() - cancelledAt, std::chrono::seconds(1));
    const auto cache = build.get();
    EXPECT_EQ(cache, solver.GetCache());
    EXPECT_LT(cache->Count(), 4000000u);
    cache->ForEach([&](const std::string& canonical, const SolutionCache::NodePtr& node) {
        // Static, so the count carries on from call to call and every thousandth entry is
        // replayed. A cancelled build may lack positions, but those it holds must lead to a solved
        // board.
        static int sampled = 0;
        if (sampled++ % 1000 != 0) return;
        SortBallModel position;
        position.SetupFromString(canonical);
        EXPECT_TRUE(Solves(position, SortBallModelSolver::NodeToList(node)));
    });
}

TEST(SolverThreads, AnAlreadyCancelledBuildCachesNothing) {
    const SortBallModel board(4, 2, 7);
    SortBallModelSolver solver(board);
    CancellationSource cts;
    cts.Cancel();
    LogCapture log;
    // A cancelled build still returns a cache that can be used, just an empty one, so callers need
    // no null check for this case.
    EXPECT_EQ(solver.BuildCache(cts)->Count(), 0u);
    EXPECT_TRUE(log.Entries().empty());  // no "solucao 0" line without a result
}
