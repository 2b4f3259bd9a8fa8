// Whole caches of boards from 2 to 12 colours, reduced to one digest each, equal the digests
// recorded from an earlier build of the search: any change to a cached position, a best move, a
// counter or a tie-break shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/SortBallModelSolver.h"

namespace {

// FNV-1a over text, 64 bits.
class Digest final {
public:
    void Add(const std::string& text) {
        for (const unsigned char c : text) {
            hash_ ^= c;
            hash_ *= 0x100000001B3ull;
        }
        hash_ ^= 0xFF;  // ends a field, so "ab" + "c" differs from "a" + "bc"
        hash_ *= 0x100000001B3ull;
    }
    void Add(const CanonicalMove& m, std::int32_t counter) {
        Add(m.from);
        Add(m.to);
        Add(std::to_string(counter));
    }
    std::string Hex() const {
        char text[20];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
        return text;
    }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

// Every cached position in canonical-string order with its best move and counter.
std::string CacheDigest(const SolutionCache& cache) {
    std::map<std::string, std::pair<CanonicalMove, std::int32_t>> sorted;
    cache.ForEach([&](const std::string& canonical, const SolutionCache::NodePtr& node) {
        sorted.emplace(canonical, std::pair{node->value, node->counter});
    });
    Digest digest;
    for (const auto& [canonical, best] : sorted) {
        digest.Add(canonical);
        digest.Add(best.first, best.second);
    }
    return digest.Hex();
}

struct Recorded {
    int colors, empty, seed;
    std::size_t positions;
    const char* digest;
};

}  // namespace

TEST(SolverDigest, BuiltCachesEqualTheRecordedOnes) {
    const std::vector<Recorded> boards = {
        {2, 1, 0, 6, "a413688ede1a7703"},        {3, 1, 1, 24, "77b4287c2c08176d"},
        {4, 1, 3, 33, "4f3a20735cc812c6"},       {5, 1, 2, 0, "cbf29ce484222325"},
        {2, 2, 0, 36, "05815cad06610003"},       {3, 2, 1, 145, "b63186264f61d1b7"},
        {4, 2, 7, 747, "d53f8e698523aade"},      {5, 2, 3, 1411, "769c402026967842"},
        {6, 2, 4, 3344, "acd1843c2ed10db3"},     {7, 2, 1, 11538, "275fe0784b830c90"},
        {9, 2, 3, 7673, "23e7c7d764380636"},     {11, 2, 5, 14222, "a49c1e4022037b35"},
        {12, 2, 999, 31943, "63e38523fa06a714"}, {4, 3, 2, 2450, "1cc66b444e3908bc"},
        {5, 3, 1, 15543, "aba42fbdb05eadd8"},    {6, 3, 5, 17796, "942bca086f5b0fa3"},
        {10, 2, 4, 19773, "96545d53edb0d887"},  // twelve tubes: the key has no padding lane of its
                                                // own
    };
    for (const Recorded& r : boards) {
        const SortBallModel board(r.colors, r.empty, r.seed);
        SortBallModelSolver solver(board);
        const auto cache = solver.BuildCache();
        EXPECT_EQ(cache->Count(), r.positions) << board.ToString();
        EXPECT_EQ(CacheDigest(*cache), r.digest)
            << r.colors << " colours, " << r.empty << " empty, seed " << r.seed;
    }
}

TEST(SolverDigest, HintSearchesIntoABuiltCacheEqualTheRecordedOnes) {
    // As the game asks after every move: from each position along the solution and from every
    // position one legal move off it, a search that reads and extends the level's cache.
    struct Hinted {
        int colors, empty, seed;
        const char* answers;  // of the hint searches, in order
        const char* cache;    // afterwards
    };
    for (const Hinted& h : {Hinted{6, 2, 4, "0adaf051851bbe1a", "8d45674a0299b000"},
                            Hinted{4, 3, 2, "09d4071d9366b2b7", "b62001cbb5b9db7f"},
                            Hinted{7, 2, 1, "4266a877417c35ab", "35b29ae98d94b2ab"}}) {
        SortBallModel live(h.colors, h.empty, h.seed);
        SortBallModelSolver builder(live);
        const auto cache = builder.BuildCache();
        const auto path = live.CanonicalToMove(*SortBallModelSolver(live, cache).Solve());
        Digest answers;
        for (const IndexMove& step : path) {
            const std::vector<IndexMove> legal = *live.GetValidMoves();
            for (const IndexMove& m : legal) {
                live.MoveBall(m.fromTubeIndex, m.toTubeIndex);
                const auto moves = SortBallModelSolver(live, cache).Solve();
                answers.Add(moves ? std::to_string(moves->size()) : "none");
                if (moves)
                    for (const auto& move : *moves) answers.Add(move, 0);
                live.UndoMoveBall(m.fromTubeIndex, m.toTubeIndex);
            }
            live.MoveBall(step.fromTubeIndex, step.toTubeIndex);
        }
        EXPECT_EQ(answers.Hex(), h.answers)
            << h.colors << " colours, " << h.empty << " empty, seed " << h.seed;
        EXPECT_EQ(CacheDigest(*cache), h.cache)
            << h.colors << " colours, " << h.empty << " empty, seed " << h.seed;
    }
}
