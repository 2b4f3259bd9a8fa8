// The level's solve on a worker thread and the hand-over of its result to the main thread.
#include "play/LevelSolve.h"

#include <chrono>
#include <exception>
#include <iomanip>
#include <sstream>
#include <string>

#include "core/Log.h"

// Admits one solve at a time and passes its cache to the main thread in two steps. Run first puts
// the finished cache in handedCache_, then TakeHandOver or DropHandedOver moves it to solverCache,
// the only one SolverCache returns. BeginSolve's ticket carries the number and source that Run
// checks before it publishes, and solverMutex guards the shared state.
std::optional<LevelSolve::Ticket> LevelSolve::BeginSolve() {
    std::lock_guard lock(solverMutex);
    if (solverCache || handedCache_ || cancellationTokenSource) return std::nullopt;
    cancellationTokenSource.emplace();
    return Ticket{++currentId_, *cancellationTokenSource};
}

void LevelSolve::Run(SortBallModel board, std::uint64_t id, CancellationSource source,
                     const engine::HandOff& toMainThread, std::function<void()> onSolved) {
    const auto started = std::chrono::steady_clock::now();
    Log::Info("SOLVE START");
    SortBallModelSolver worker(board);  // keeps a reference: board outlives it
    worker.SetPositionBudget(positionBudget);
    bool failed = false;
    try {
        worker.BuildCache(source);
    } catch (const std::exception& e) {
        // Every entry already in the cache is a complete result for its position: keep them.
        failed = true;
        Log::Error(std::string("The level's solve failed: ") + e.what());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    std::ostringstream end;
    end << "SOLVE END: " << std::fixed << std::setprecision(6) << elapsed.count() << "s";
    Log::Info(end.str());

    try {
        std::lock_guard lock(solverMutex);
        // The check and the publication happen under one lock, so a Forget comes either before
        // them, and nothing is published, or after them, and clears handedCache_ itself.
        if (source.IsCancellationRequested() || !IsCurrent(id)) return;
        handedCache_ = worker.GetCache();
        if (failed) {
            Log::Warning("Hints come from the " +
                         std::to_string(handedCache_ ? handedCache_->Count() : 0) +
                         " positions solved before the failure.");
        } else {
            Log::Info("resolvido");
        }
        // The posted call holds a weak pointer, so waiting in the queue does not keep this object
        // alive.
        toMainThread.Post(
            [self = weak_from_this(), serial = ++handedOver_, onSolved = std::move(onSolved)] {
                const auto solve = self.lock();
                // TakeHandOver has released the lock by the time onSolved runs, so the callback
                // may call SolverCache without deadlocking.
                if (solve && solve->TakeHandOver(serial)) onSolved();
            });
        cancellationTokenSource.reset();
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
}

std::shared_ptr<LevelSolve::Cache> LevelSolve::SolverCache() const {
    std::lock_guard lock(solverMutex);
    return solverCache;
}

bool LevelSolve::IsRunning() const {
    std::lock_guard lock(solverMutex);
    return cancellationTokenSource.has_value();
}

void LevelSolve::CancelRunning() {
    std::lock_guard lock(solverMutex);
    CancelLocked();
}

void LevelSolve::Forget() {
    std::lock_guard lock(solverMutex);
    solverCache.reset();
    handedCache_.reset();
    CancelLocked();
}

void LevelSolve::CancelLocked() {
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
    // With no current source IsCurrent is false for every id, so a late worker publishes nothing.
    cancellationTokenSource.reset();
}

void LevelSolve::DropHandedOver() {
    std::lock_guard lock(solverMutex);
    if (handedCache_) solverCache = std::move(handedCache_);
    // With three posts made, serials 1 to 3 become void and the next one, 4, still runs its
    // callback.
    droppedUpTo_ = handedOver_;
}

bool LevelSolve::TakeHandOver(std::uint64_t serial) {
    std::lock_guard lock(solverMutex);
    if (handedCache_) solverCache = std::move(handedCache_);
    return serial > droppedUpTo_;
}
