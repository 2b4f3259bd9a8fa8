// Starting, cancelling and joining worker threads.
#include "engine/routines/WorkerThreads.h"

#include <atomic>

#include "engine/loop/Guarded.h"

namespace engine {

// Run gives each piece of work its own thread and files it with its cancellation source and a
// shared flag that the thread sets last. JoinFinished reaps by that flag, so its join barely
// waits; Shutdown takes the rest.
WorkerThreads::~WorkerThreads() {
    Shutdown();
}

void WorkerThreads::Run(CancellationSource cancel, std::function<void()> work) {
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([work = std::move(work), finished] {
        // An escaping exception would end the process; the log is thread-safe.
        Guarded([] { return "A worker thread"; }, work);
        finished->store(true, std::memory_order_release);
    });
    workers_.push_back({std::move(thread), std::move(cancel), std::move(finished)});
}

void WorkerThreads::JoinFinished() {
    std::erase_if(workers_, [](Worker& w) {
        if (!w.finished->load(std::memory_order_acquire)) return false;
        w.thread.join();
        return true;
    });
}

void WorkerThreads::Shutdown() {
    // All sources are cancelled before the first join, so the workers wind down side by side.
    for (Worker& w : workers_) w.cancel.Cancel();
    for (Worker& w : workers_) w.thread.join();
    workers_.clear();
}

}  // namespace engine
