// The level's solve on a worker thread and the hand-over of its result to the main thread.
#include "play/LevelSolve.h"

#include <chrono>
#include <exception>
#include <sstream>

#include "core/Log.h"

std::uint64_t LevelSolve::BeginSolve() {
    std::lock_guard lock(solverMutex);
    cancellationTokenSource.emplace();
    return ++currentId_;
}

void LevelSolve::Run(SortBallModel board, std::uint64_t id, CancellationSource source,
                     std::function<void()> onSolved) {
    const auto started = std::chrono::steady_clock::now();
    Log::Info("SOLVE START");
    SortBallModelSolver worker(board);  // keeps a reference: board outlives it
    try {
        worker.BuildCache(source);
    } catch (const std::exception& e) {
        // Every entry already in the cache is a complete result for its position: keep them.
        Log::Error(e.what());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    std::ostringstream end;
    end << "SOLVE END: " << elapsed.count() << "s";
    Log::Info(end.str());

    try {
        std::lock_guard lock(solverMutex);
        if (source.IsCancellationRequested() || !IsCurrent(id)) return;
        solverCache = worker.GetCache();
        Log::Info("resolvido");
        scheduleToRun.push_back(std::move(onSolved));
        cancellationTokenSource.reset();
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
}

void LevelSolve::RunScheduled() {
    std::lock_guard lock(solverMutex);
    while (!scheduleToRun.empty()) {
        // Taken out before it runs: an action may queue or clear others.
        std::function<void()> action = std::move(scheduleToRun.back());
        scheduleToRun.pop_back();
        action();
    }
}

void LevelSolve::CancelRunning() {
    std::lock_guard lock(solverMutex);
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
    cancellationTokenSource.reset();
}
