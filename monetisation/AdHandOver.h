// Brings the advertising SDK's notifications, raised on its own threads, to the main thread.
#pragma once

#include <functional>
#include <mutex>

namespace engine {
class WorkerThreads;
}

// Posted calls run in the frame loop when the engine drains its workers' inbox (after the
// update). Once closed (its owner is gone) posting does nothing, so a late notification of the
// SDK never reaches a freed engine.
class AdHandOver final {
public:
    explicit AdHandOver(engine::WorkerThreads& workers) : workers_(&workers) {}

    void Post(std::function<void()> onMainThread);  // any thread
    void Close();                                   // main thread

private:
    std::mutex mutex_;
    engine::WorkerThreads* workers_;
};
