// Runs a function on a worker thread as a task whose awaiters resume on the main thread.
#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "core/CancellationSource.h"
#include "engine/loop/Engine.h"
#include "engine/routines/CompletionSource.h"
#include "engine/routines/HandOff.h"
#include "engine/routines/WorkerThreads.h"

namespace engine {

// The function gets the source so it can stop early when cancelled; its result (or its error)
// ends the task on the main thread, handed off to the frame loop (HandOff.h). Cancelling does not
// end the task by itself: the function decides what a cancelled run returns.
template <typename T>
Task<T> RunOnWorker(CancellationSource cancel, std::function<T(const CancellationSource&)> work) {
    CompletionSource<T> source;
    Task<T> task = source.GetTask();
    const HandOff back = HandOff::ToEngine();  // the task's own awaiters guard their frames
    Engine::Current().GetWorkers().Run(cancel, [back, cancel, work = std::move(work), source]() {
        try {
            if constexpr (std::is_void_v<T>) {
                work(cancel);
                back.Post([source]() mutable { source.SetResult(); });
            } else {
                T result = work(cancel);
                back.Post([source, result = std::move(result)]() mutable {
                    source.SetResult(std::move(result));
                });
            }
        } catch (...) {
            back.Post([source, error = std::current_exception()]() mutable {
                source.SetException(error);
            });
        }
    });
    return task;
}

}  // namespace engine
