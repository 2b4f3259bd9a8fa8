// Runs a function on a worker thread as a task whose awaiters resume on the main thread.
#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "core/CancellationSource.h"
#include "engine/CompletionSource.h"
#include "engine/Engine.h"
#include "engine/WorkerThreads.h"

namespace engine {

// The function gets the source so it can stop early when cancelled; its result (or its error)
// ends the task on the main thread, when the frame loop drains the workers' inbox after the update.
// Cancelling does not end the task by itself: the function decides what a cancelled run returns.
template <typename T>
Task<T> RunOnWorker(CancellationSource cancel, std::function<T(const CancellationSource&)> work) {
    CompletionSource<T> source;
    Task<T> task = source.GetTask();
    WorkerThreads& workers = Engine::Current().GetWorkers();
    workers.Run(cancel, [&workers, cancel, work = std::move(work), source]() {
        try {
            if constexpr (std::is_void_v<T>) {
                work(cancel);
                workers.Deliver([source]() mutable { source.SetResult(); });
            } else {
                T result = work(cancel);
                workers.Deliver([source, result = std::move(result)]() mutable { source.SetResult(std::move(result)); });
            }
        } catch (...) {
            workers.Deliver([source, error = std::current_exception()]() mutable { source.SetException(error); });
        }
    });
    return task;
}

}  // namespace engine
