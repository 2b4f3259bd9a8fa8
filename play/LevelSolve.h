// What the game controller shares with the worker thread that solves the current level.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "core/CancellationSource.h"
#include "core/SortBallModel.h"
#include "core/SortBallModelSolver.h"

// Owned jointly by the controller and its running solves, so that a solve that outlives the
// controller (it is cancelled, but finishes its current step) still has somewhere to write.
// Every field is guarded by solverMutex, which is re-entrant: the actions handed to the main
// thread run with it held and may take it again.
class LevelSolve final {
public:
    using Cache = SortBallModelSolver::Cache;

    // Under solverMutex: a new cancellation source becomes the current solve; returns its number.
    std::uint64_t BeginSolve();

    // Solves `board` on this thread, then installs the cache and queues `onSolved` for the main
    // thread, but only if solve `id` is still the current one: a cancelled or replaced solve
    // leaves nothing behind. Errors are logged with their text.
    void Run(SortBallModel board, std::uint64_t id, CancellationSource source,
             std::function<void()> onSolved);

    // Main thread, every frame: runs the queued actions, last in first out.
    void RunScheduled();

    // Cancels the running solve, if any, and forgets it.
    void CancelRunning();

    std::recursive_mutex solverMutex;
    std::optional<CancellationSource> cancellationTokenSource;
    std::shared_ptr<Cache> solverCache;
    std::vector<std::function<void()>> scheduleToRun;

private:
    bool IsCurrent(std::uint64_t id) const { return cancellationTokenSource && currentId_ == id; }

    std::uint64_t currentId_ = 0;  // copies of a source share their flag, so solves get numbers
};
