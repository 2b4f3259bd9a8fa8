// Worker threads for long work (the solver), cancelled and joined by the engine.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "core/CancellationSource.h"

namespace engine {

// Workers never touch scene objects or coroutine frames: what they produce comes back to the
// main thread through a HandOff (HandOff.h). Main thread only.
class WorkerThreads final {
public:
    WorkerThreads() = default;
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // Runs work on a thread of its own; what it throws is logged. The engine cancels the source
    // when it shuts down, and waits for the thread.
    void Run(CancellationSource cancel, std::function<void()> work);
    // Joins the threads that have finished (the frame loop calls it once a frame).
    void JoinFinished();
    // Cancels every worker's source and waits for all of them.
    void Shutdown();

private:
    struct Worker {
        std::thread thread;
        CancellationSource cancel;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    std::vector<Worker> workers_;
};

}  // namespace engine
