// A weak handle to a started routine: ask whether it runs, stop it, or wait for its end.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct RoutineRoot;

// Shared by the scheduler's record of a started routine and every handle to it.
struct RoutineStatus {
    enum class State { Running, Finished, Stopped, Faulted };
    State state = State::Running;
    std::string kind;
    RoutineRoot* root = nullptr;  // cleared when the routine ends
    std::vector<std::function<void(bool finished)>> endListeners;
};

class RoutineHandle final {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineStatus> status) : status_(std::move(status)) {}

    bool IsValid() const { return status_ != nullptr; }
    bool IsRunning() const { return status_ && status_->state == RoutineStatus::State::Running; }
    // Ran to its end (not stopped, did not fail).
    bool Finished() const { return status_ && status_->state == RoutineStatus::State::Finished; }
    // Ended by an error of its own: its body, a wait condition or an inline routine threw.
    bool Faulted() const { return status_ && status_->state == RoutineStatus::State::Faulted; }
    const std::string& Kind() const;
    // Called once when the routine ends: true when it finished, false when stopped or failed. At
    // once when it has already ended.
    void OnEnd(std::function<void(bool finished)> listener) const;

    // In a routine, `co_await handle;` waits until that routine has ended (tested after each
    // update). In a task it resumes on the main thread after the end and yields true when the
    // routine finished.
    bool await_ready() const noexcept { return !IsRunning(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> h) const {
        h.promise().AwaitStatus(status_, h);
    }
    bool await_resume() const noexcept { return Finished(); }

    bool operator==(const RoutineHandle& o) const { return status_ == o.status_; }

private:
    std::shared_ptr<RoutineStatus> status_;
};

}  // namespace engine
