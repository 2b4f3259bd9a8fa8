// Finds a short solution of a board by an exhaustive search with memoisation over positions.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "core/CancellationSource.h"
#include "core/CanonicalMove.h"
#include "core/Node.h"
#include "core/SolutionCache.h"
#include "core/SortBallModel.h"

// A short-lived object around one board and one cache; the cache outlives it. The board is read
// when a search starts and must not change during it. Solutions are canonical moves, valid for
// every order of the tubes; SortBallModel::CanonicalToMove turns them into board positions.
class SortBallModelSolver final {
public:
    using Cache = SolutionCache;
    using NodePtr = SolutionCache::NodePtr;

    // A budget for searches that must not take all the memory there is: a process peaks near
    // 800 MB when a search reaches it, inside 1 GB.
    static constexpr std::uint32_t DEFAULT_POSITION_BUDGET = 12'000'000;

    explicit SortBallModelSolver(const SortBallModel& s,
                                 std::shared_ptr<SolutionCache> cache = nullptr);
    SortBallModelSolver(SortBallModel&&,
                        std::shared_ptr<SolutionCache> = nullptr) = delete;  // keeps a reference

    // One lock for the whole class: guards every cache that more than one thread can reach.
    static std::mutex& Mutex();

    // The best solution this search finds from the board, or none (also for a solved board).
    std::optional<std::vector<CanonicalMove>> Solve();
    // Explores every position reachable from the board into a new cache, which it keeps and
    // returns. Cancelling makes it return promptly with what it has cached so far; an error
    // (the position budget, memory) propagates, and GetCache() still holds what was cached.
    std::shared_ptr<SolutionCache> BuildCache();
    std::shared_ptr<SolutionCache> BuildCache(const CancellationSource& cts);
    const std::shared_ptr<SolutionCache>& GetCache() const { return cache; }
    // Searches from here on throw PositionBudgetExceeded past that many positions (0: no budget).
    void SetPositionBudget(std::uint32_t positions) { positionBudget = positions; }
    // The same search split over worker threads by the source tube of the first move.
    std::optional<std::vector<CanonicalMove>> SolveMultCore();

    // The top-level search from the board into solutionCache (a private cache when none is
    // given); with numberOfCores > 0 only the first moves from chunk number core of the tubes.
    NodePtr SolveInternal(const std::shared_ptr<SolutionCache>& solutionCache, int numberOfCores,
                          int core, const CancellationSource* cts) const;
    static std::vector<CanonicalMove> NodeToList(const NodePtr& node);

private:
    std::shared_ptr<SolutionCache> BuildCacheWith(const CancellationSource* cts);
    // SolveInternal's search, whose result read(cache, node reference or 0) turns into what the
    // caller wants while the cache is still there (and locked when shared).
    template <typename Read>
    auto Search(const std::shared_ptr<SolutionCache>& solutionCache, int numberOfCores, int core,
                const CancellationSource* cts, const Read& read) const;

    const SortBallModel& s;
    std::shared_ptr<SolutionCache> cache;
    std::int32_t tubesCount;
    std::uint32_t positionBudget = 0;
};
