// The solver returns exactly the literal search's moves and cache, answers reorderings from its
// cache and splits first moves by tube chunks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/SortBallModelSolver.h"
#include "tests/core/ReferenceSolver.h"

namespace {

SortBallModel Board(const std::string& text) {
    SortBallModel board;
    board.SetupFromString(text);
    return board;
}

// The board is taken by value, so the caller's position stays as it was and can be replayed or
// compared again. The whole list is turned into tube indexes before the first ball moves, and each
// pair is checked with CanMove before it is applied, because an index pair only means something in
// the position reached so far.
std::vector<IndexMove> Play(SortBallModel board, const std::vector<CanonicalMove>& moves) {
    const auto indexMoves = board.CanonicalToMove(moves);
    for (const auto& m : indexMoves) {
        EXPECT_TRUE(board.CanMove(m.fromTubeIndex, m.toTubeIndex));
        board.MoveBall(m.fromTubeIndex, m.toTubeIndex);
    }
    EXPECT_TRUE(board.IsEndGame());
    return indexMoves;
}

// Flattens a cache into plain move lists under sorted keys. The solver and the reference keep
// different node types, and once both are in this form they compare with ==, whatever order the
// cache is walked in.
std::map<std::string, std::vector<CanonicalMove>> Contents(const SolutionCache& cache) {
    std::map<std::string, std::vector<CanonicalMove>> out;
    cache.ForEach([&](const std::string& k, const SolutionCache::NodePtr& node) {
        out[k] = SortBallModelSolver::NodeToList(node);
    });
    return out;
}

// The reference cache in the same shape, so that one EXPECT_EQ covers keys and move lists
// together.
std::map<std::string, std::vector<CanonicalMove>> Contents(const ReferenceSolver::Cache& cache) {
    std::map<std::string, std::vector<CanonicalMove>> out;
    for (const auto& [k, node] : cache) out[k] = ReferenceSolver::ToList(node);
    return out;
}

}  // namespace

TEST(Solver, KnownBoardsSolveInTheirDocumentedMoveCounts) {
    struct Case {
        const char* board;
        std::size_t moves;
    };
    for (const Case& c :
         {Case{"bbaa,abab,,", 6}, Case{"aabc,bbac,acbc,,", 9}, Case{"bdca,bcad,cdbc,aabd,,", 14}}) {
        const SortBallModel board = Board(c.board);
        SortBallModelSolver solver(board);
        const auto moves = solver.Solve();
        ASSERT_TRUE(moves.has_value()) << c.board;
        EXPECT_EQ(moves->size(), c.moves) << c.board;
        Play(board, *moves);
    }
    const SortBallModel first = Board("bbaa,abab,,");
    SortBallModelSolver solver(first);
    // A canonical move names tubes by their contents, not by index: this one goes from the tube
    // holding bbaa to an empty tube. A move count alone would not tell two solutions of equal
    // length apart.
    EXPECT_EQ(solver.Solve()->front(), CanonicalMove("bbaa", ""));
}

TEST(Solver, MatchesTheLiteralSearchMoveForMoveOnManyDeals) {
    for (int colors = 2; colors <= 5; ++colors) {
        for (int empty = 1; empty <= 2; ++empty) {
            // Five-colour boards get 3 seeds instead of 12, which makes 3 * 2 * 12 + 1 * 2 * 3 =
            // 78 deals in all.
            for (int seed = 0; seed < (colors <= 4 ? 12 : 3); ++seed) {
                const SortBallModel board(colors, empty, seed);
                ReferenceSolver::Cache refCache;
                const auto expected = ReferenceSolver(board).Search(refCache);
                SortBallModelSolver solver(board);
                const auto moves = solver.Solve();
                // A deal may have no solution, and then both searches must say so. The move lists
                // are compared only when there is one.
                ASSERT_EQ(moves.has_value(), expected != nullptr) << board.ToString();
                if (moves) {
                    EXPECT_EQ(*moves, ReferenceSolver::ToList(expected)) << board.ToString();
                }
            }
        }
    }
}

TEST(Solver, BuildCacheHoldsExactlyTheLiteralSearchsCache) {
    for (const char* text :
         {"bbaa,abab,,", "aabc,bbac,acbc,,", "bdca,bcad,cdbc,aabd,,", "abc,bca,cab,,", "ab,ba,",
          // More than 16 tubes, after completed ones; and more than 15 colours, for codes too
          // wide for 16-bit lanes.
          "cccc,dddd,eeee,ffff,gggg,hhhh,iiii,jjjj,kkkk,llll,mmmm,nnnn,oooo,,,aab,bba,ab",
          "aab,,bba,cccc,dddd,eeee,ffff,gggg,hhhh,iiii,jjjj,kkkk,llll,mmmm,nnnn,oooo,pppp,,ab"}) {
        const SortBallModel board = Board(text);
        ReferenceSolver::Cache refCache;
        const auto expected = ReferenceSolver(board).Search(refCache);
        // Capturing starts after the reference search, so the entries examined below come from the
        // solver.
        LogCapture log;
        SortBallModelSolver solver(board);
        const auto cache = solver.BuildCache();
        // BuildCache hands out the solver's own cache, not a copy: both pointers must be the same.
        ASSERT_EQ(cache, solver.GetCache());
        EXPECT_EQ(cache->Count(), refCache.size()) << text;
        // Equal counts could still hide a different key or a different route from one position, so
        // the full contents are compared too.
        EXPECT_EQ(Contents(*cache), Contents(refCache)) << text;
        // The log line carries the counter of the starting position's result. A search without a
        // result must log nothing.
        if (expected) {
            EXPECT_TRUE(
                log.Contains(LogLevel::Info, "solucao 0: " + std::to_string(expected->counter)));
        } else {
            EXPECT_TRUE(log.Entries().empty());
        }
    }
}

TEST(Solver, ExtendingASharedCacheMatchesTheLiteralSearch) {
    // Hints: a cache built from the start, then searches from positions it may not hold.
    const SortBallModel start(4, 2, 7);
    // Both caches live through the whole test and grow with each search. What one search adds can
    // answer part of the next, so the two sides must run the same searches in the same order.
    ReferenceSolver::Cache refCache;
    ReferenceSolver(start).Search(refCache);
    SortBallModelSolver builder(start);
    const auto cache = builder.BuildCache();

    SortBallModel live = start.Copy();
    const std::vector<IndexMove> firstMoves = *start.GetValidMoves();
    for (const auto& m : firstMoves) {
        live.MoveBall(m.fromTubeIndex, m.toTubeIndex);
        const auto expected = ReferenceSolver(live).Search(refCache);
        SortBallModelSolver hint(live, cache);
        const auto moves = hint.Solve();
        ASSERT_EQ(moves.has_value(), expected != nullptr) << live.ToString();
        if (moves) {
            EXPECT_EQ(*moves, ReferenceSolver::ToList(expected));
        }
        // Takes the ball back with the same index pair, so that each first move is tried from the
        // start position. Without it the moves would pile up in live.
        live.UndoMoveBall(m.fromTubeIndex, m.toTubeIndex);
    }
    // Compared after the last search, so this also covers the positions that the hint searches
    // added to the built cache.
    EXPECT_EQ(Contents(*cache), Contents(refCache));
}

TEST(Solver, AReorderedBoardIsAnsweredFromTheCache) {
    const SortBallModel board = Board("aabc,bbac,acbc,,");
    SortBallModelSolver builder(board);
    const auto cache = builder.BuildCache();
    const SortBallModel reordered = Board(",acbc,,bbac,aabc");
    // The five tubes are the same in another order, and the lookup must treat both boards as one
    // position.
    ASSERT_NE(cache->Find(reordered), nullptr);
    const std::size_t before = cache->Count();
    SortBallModelSolver hint(reordered, cache);
    const auto moves = hint.Solve();
    ASSERT_TRUE(moves.has_value());
    EXPECT_EQ(moves->size(), 9u);
    // An unchanged count shows that the answer came from what was stored and that no position was
    // added under the new order.
    EXPECT_EQ(cache->Count(), before);
    // Stored moves name tube contents, so they have to be translated on the board being played:
    // aabc is tube 0 in the built board and tube 4 here.
    Play(reordered, *moves);
}

TEST(Solver, SolvedAndStuckBoardsHaveNoSolution) {
    // The first board is already sorted; the other two have only full tubes, so no ball can move.
    // All three give an empty optional, so a caller can't tell solved from stuck by the result and
    // has to ask IsEndGame.
    for (const char* text : {"aaaa,bbbb,", "ab,ba", "aaab,bbba"}) {
        const SortBallModel board = Board(text);
        SortBallModelSolver solver(board);
        EXPECT_FALSE(solver.Solve().has_value()) << text;
    }
}

TEST(Solver, ACacheRefusesABoardOfAnotherLevel) {
    const SortBallModel board = Board("bbaa,abab,,");
    SortBallModelSolver builder(board);
    const auto cache = builder.BuildCache();
    const SortBallModel other = Board("abc,bca,cab,,");
    SortBallModelSolver solver(other, cache);
    // The cache was built for two colours in tubes of four, and this board has three colours in
    // tubes of three. Solving over such a cache throws, while a plain lookup just finds nothing.
    EXPECT_THROW(solver.Solve(), std::invalid_argument);
    EXPECT_EQ(cache->Find(other), nullptr);
}

TEST(Solver, FirstMovesSplitIntoConsecutiveChunks) {
    struct Case {
        SortBallModel board;
        int cores;
        std::vector<std::pair<int, int>> chunks;  // first and one-past-last source tube
    };
    // Tubes are divided evenly and the remainder goes one each to the lowest chunks. Five tubes
    // over 2 cores give 2 with 1 left over, so sizes 3 and 2; six over 4 give 1 with 2 left over,
    // so sizes 2, 2, 1, 1.
    const std::vector<Case> cases = {
        {SortBallModel(3, 2, 1), 2, {{0, 3}, {3, 5}}},
        {SortBallModel(4, 2, 7), 4, {{0, 2}, {2, 4}, {4, 5}, {5, 6}}},
    };
    for (const auto& c : cases) {
        SortBallModelSolver solver(c.board);
        for (int core = 0; core < c.cores; ++core) {
            const auto [from, end] = c.chunks[static_cast<std::size_t>(core)];
            // A new reference cache for each chunk keeps positions found from one chunk's first
            // moves out of the next chunk's result.
            ReferenceSolver::Cache refCache;
            const auto expected = ReferenceSolver(c.board).Search(refCache, from, end);
            const auto node = solver.SolveInternal(nullptr, c.cores, core, nullptr);
            // A chunk can hold no winning first move. Null must then come from both sides, and
            // only real nodes are turned into lists.
            ASSERT_EQ(node != nullptr, expected != nullptr) << "core " << core;
            if (node) {
                EXPECT_EQ(SortBallModelSolver::NodeToList(node), ReferenceSolver::ToList(expected))
                    << "core " << core;
            }
        }
        EXPECT_EQ(solver.SolveInternal(nullptr, c.cores, c.cores, nullptr),
                  nullptr);  // beyond the chunks
    }
}
