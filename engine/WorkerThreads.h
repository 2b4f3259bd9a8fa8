// Worker threads for long work (the solver), and the inbox that hands their results to the main thread.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/CancellationSource.h"

namespace engine {

// Workers never touch scene objects or coroutine frames: what they produce comes back through
// Deliver and runs on the main thread when the frame loop drains the inbox (after the update).
class WorkerThreads final {
public:
    WorkerThreads() = default;
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // Runs work on a thread of its own; what it throws is logged. The engine cancels the source
    // when it shuts down, and waits for the thread.
    void Run(CancellationSource cancel, std::function<void()> work);
    // From any thread: queue a call for the main thread.
    void Deliver(std::function<void()> onMainThread);
    // Main thread: runs the delivered calls in order and joins the threads that have finished.
    void Drain();
    // Cancels every worker's source, waits for all of them and drops what they delivered.
    void Shutdown();

private:
    struct Worker {
        std::thread thread;
        CancellationSource cancel;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    std::mutex mutex_;
    std::vector<std::function<void()>> inbox_;
    std::vector<Worker> workers_;  // main thread only
};

}  // namespace engine
