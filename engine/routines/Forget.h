// Starts a task without waiting for it: an error raised inside goes to the log instead of being
// lost.
#pragma once

#include <exception>
#include <string>

#include "core/Log.h"
#include "engine/routines/Task.h"

namespace engine {

namespace detail {

template <typename T>
Task<void> LogTaskErrors(Task<T> task) {
    try {
        co_await task;
    } catch (const TaskCanceled&) {
        // a dropped task is not an error
    } catch (const std::exception& e) {
        Log::Error(std::string("Task ") + task.Name() + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string("Task ") + task.Name() + " failed");
    }
}

}  // namespace detail

// The task has already started (tasks are eager); this only watches it. Logs its error once, as
// "Task <function> failed: <message>".
template <typename T>
void Forget(Task<T> task) {
    static_cast<void>(detail::LogTaskErrors(std::move(task)));
}

}  // namespace engine
