// The engine's waits, awaitable in routines and in tasks alike; all resume on the main thread.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/routines/Wait.h"

namespace engine {

namespace detail {

// Hands the wait to the awaiting coroutine's promise (routine or task), which files it.
class EngineWait {
public:
    explicit EngineWait(Wait wait) : wait_(std::move(wait)) {}
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> h) {
        h.promise().SuspendOn(std::move(wait_), h);
    }
    void await_resume() const noexcept {}

private:
    Wait wait_;
};

}  // namespace detail

// One frame: resumes after the update of the next frame.
class WaitForNextFrame final : public detail::EngineWait {
public:
    WaitForNextFrame() : EngineWait(Wait(WaitKind::NextFrame)) {}
};

// Resumes after the physics of the next fixed step.
class WaitForFixedStep final : public detail::EngineWait {
public:
    WaitForFixedStep() : EngineWait(Wait(WaitKind::FixedStep)) {}
};

// Resumes at the end of this frame, after rendering; begun at the end of a frame, at the next
// one's.
class WaitForEndOfFrame final : public detail::EngineWait {
public:
    WaitForEndOfFrame() : EngineWait(Wait(WaitKind::EndOfFrame)) {}
};

// Scaled game time. Resumes after the update of the first later frame whose game time has passed
// the frame's game time plus the seconds; zero or less still waits one frame.
class WaitForSeconds final : public detail::EngineWait {
public:
    explicit WaitForSeconds(double seconds) : EngineWait(Wait(WaitKind::GameSeconds, seconds)) {}
};

// The same on unscaled time, which a time scale of 0 does not stop.
class WaitForSecondsRealtime final : public detail::EngineWait {
public:
    explicit WaitForSecondsRealtime(double seconds)
        : EngineWait(Wait(WaitKind::RealSeconds, seconds)) {}
};

// Does not suspend when the condition already holds; otherwise tests it after every later update.
// The condition must capture only what outlives the wait (this, references); see COROUTINES traps.
// What the condition throws ends the wait and is thrown where it is awaited: uncaught, it ends
// the routine or task as faulted.
class WaitUntil final {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool await_ready() const { return condition_(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> h) {
        // The awaiter lives in the suspended frame, and the wait never outlives the suspension.
        h.promise().SuspendOn(Wait(WaitKind::Condition, 0, [this] { return Test(); }), h);
    }
    void await_resume() const {
        if (error_) std::rethrow_exception(error_);
    }

private:
    bool Test() {
        try {
            return condition_();
        } catch (...) {
            error_ = std::current_exception();
            return true;
        }
    }

    std::function<bool()> condition_;
    std::exception_ptr error_;
};

// Waits as long as the condition holds.
class WaitWhile final {
public:
    explicit WaitWhile(std::function<bool()> condition) : until_(Negate(std::move(condition))) {}
    bool await_ready() const { return until_.await_ready(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> h) {
        until_.await_suspend(h);
    }
    void await_resume() const { until_.await_resume(); }

private:
    static std::function<bool()> Negate(std::function<bool()> c) {
        return [c = std::move(c)] { return !c(); };
    }
    WaitUntil until_;
};

}  // namespace engine
