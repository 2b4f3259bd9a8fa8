// What the game controller shares with the worker thread that solves the current level.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "core/CancellationSource.h"
#include "core/SortBallModel.h"
#include "core/SortBallModelSolver.h"
#include "engine/routines/HandOff.h"

// Owned jointly by the controller and its running solves, so that a solve that outlives the
// controller (it is cancelled, but finishes its current step) still has somewhere to write.
// Its fields are guarded by a lock of its own that nothing outside takes; the solve's result
// reaches the main thread through a HandOff, never by running code under that lock. The main
// thread sees the finished cache only from that hand-off (or a new deal of the level) on, so
// what a frame sees never depends on how fast the worker was.
class LevelSolve final : public std::enable_shared_from_this<LevelSolve> {
public:
    using Cache = SortBallModelSolver::Cache;

    struct Ticket {
        std::uint64_t id;  // copies of a source share their flag, so solves get numbers
        CancellationSource source;
    };

    // Nothing when the level's cache is there or a solve is running; otherwise a new
    // cancellation source becomes the current solve.
    std::optional<Ticket> BeginSolve();

    // Solves `board` on this thread, then posts the cache's installation and `onSolved` through
    // `toMainThread`, but only if solve `id` is still the current one: a cancelled or replaced
    // solve leaves nothing behind. An error in the solve is logged as a failure, and the
    // positions solved before it still give hints.
    void Run(SortBallModel board, std::uint64_t id, CancellationSource source,
             const engine::HandOff& toMainThread, std::function<void()> onSolved);

    // The finished cache of the level; none until its hand-off has reached the main thread.
    std::shared_ptr<Cache> SolverCache() const;
    bool IsRunning() const;

    // Cancels the running solve, if any, and forgets it.
    void CancelRunning();
    // A new level: cancels the running solve and drops the cache.
    void Forget();
    // Main thread, when the level is dealt again: an onSolved posted but not run yet never runs,
    // and the cache it brings is installed now, so the new deal's hint is answered from it.
    void DropHandedOver();

    // Positions a solve may explore before it stops with what it has (a level from a broken
    // catalogue could otherwise take all the memory there is). Set before the first solve.
    std::uint32_t positionBudget = SortBallModelSolver::DEFAULT_POSITION_BUDGET;

private:
    bool IsCurrent(std::uint64_t id) const { return cancellationTokenSource && currentId_ == id; }
    void CancelLocked();
    // Main thread, from the posted call: installs the cache handed over (unless the level was
    // left meanwhile) and tells whether hand-over `serial` was not dropped.
    bool TakeHandOver(std::uint64_t serial);

    mutable std::mutex solverMutex;
    std::optional<CancellationSource> cancellationTokenSource;
    std::shared_ptr<Cache> solverCache;
    std::shared_ptr<Cache> handedCache_;  // finished on the worker, not yet on the main thread
    std::uint64_t currentId_ = 0;
    std::uint64_t handedOver_ = 0;   // counts the posts of onSolved
    std::uint64_t droppedUpTo_ = 0;  // posts up to this one are void
};
