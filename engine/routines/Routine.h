// A routine: a lazy, frame-stepped C++20 coroutine started on a component; it can run another
// inline.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <source_location>
#include <string>
#include <utility>

#include "engine/objects/Object.h"
#include "engine/routines/CoroutineOwner.h"
#include "engine/routines/Wait.h"

namespace engine {

class Component;
struct RoutineRoot;
struct RoutineStatus;

namespace detail {
// The scheduler's side of a routine frame (Scheduler.cpp).
void RoutineSuspend(RoutineRoot* root, Wait wait, std::coroutine_handle<> frame);
void RoutineEnterChild(RoutineRoot* root, std::coroutine_handle<> child);
void RoutineFrameEnded(RoutineRoot* root, std::coroutine_handle<> continuation);
void RoutineFailed(RoutineRoot* root, std::exception_ptr error);
void RoutineAwaitStatus(RoutineRoot* root, std::shared_ptr<RoutineStatus> status,
                        std::coroutine_handle<> frame);
std::string KindFromLocation(const std::source_location& where);
}  // namespace detail

// Written as a coroutine returning Routine: `engine::Routine BlinkCo() { co_await
// WaitForSeconds(1); }`. Created suspended; nothing runs until Component::StartRoutine, which runs
// it at once up to its first wait. The Routine object owns the frame; destroying it (or stopping
// the started routine) tears down the whole chain of inline routines wherever it stands, running
// destructors of locals.
//
// Owner: a member routine of a component (or one whose first parameter is a component) belongs
// to that component, whichever component runs it. When the owner is destroyed its frame is
// destroyed unresumed, with the inline routines it awaits: a started routine of its own ends as
// stopped, and a routine of another owner that awaits it inline goes on as after a stopped one.
// Deactivating the owner does not stop it; only the component it runs on counts for that.
//
// Every routine made by one coroutine function has the same kind name and routines of different
// functions have different ones (the kind is taken from the function's source location); Named()
// overrides it.
class [[nodiscard]] Routine final {
public:
    class promise_type {
    public:
        promise_type() = default;
        template <typename Self, typename... Args>
        requires detail::ComponentOwner<Self>
        explicit promise_type(Self& self, Args&...) : owner_(&self), ownerLife_(self.Life()) {}

        // On g++ 12 the default argument names the coroutine function itself, the same on every
        // call.
        Routine get_return_object(std::source_location where = std::source_location::current()) {
            kind_ = detail::KindFromLocation(where);
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                void await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    detail::RoutineFrameEnded(h.promise().root_, h.promise().continuation_);
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept {
            detail::RoutineFailed(root_, std::current_exception());
        }

        // Called by the engine's waits.
        void SuspendOn(Wait wait, std::coroutine_handle<> self) {
            detail::RoutineSuspend(root_, std::move(wait), self);
        }
        void AwaitStatus(std::shared_ptr<RoutineStatus> status, std::coroutine_handle<> self) {
            detail::RoutineAwaitStatus(root_, std::move(status), self);
        }
        // A routine waits for a task by testing its state after every update.
        template <typename State>
        void AwaitTask(std::shared_ptr<State> state, std::coroutine_handle<> self) {
            SuspendOn(Wait(WaitKind::Condition, 0, [s = std::move(state)] { return s->done; }),
                      self);
        }

    private:
        friend class Routine;
        friend class Scheduler;
        std::string kind_;
        RoutineRoot* root_ = nullptr;
        std::coroutine_handle<promise_type> continuation_;
        Routine* holder_ = nullptr;  // the await in the continuation's frame that owns this frame
        const Component* owner_ = nullptr;
        std::weak_ptr<const ObjectLife> ownerLife_;
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : frame_(std::exchange(o.frame_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            frame_ = std::exchange(o.frame_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(frame_); }
    // Empty for an invalid routine.
    const std::string& Kind() const;
    Routine Named(std::string kind) && {
        if (frame_) frame_.promise().kind_ = std::move(kind);
        return std::move(*this);
    }

    // `co_await OtherCo();` inside a routine runs the other one inline: the outer resumes in the
    // same frame step in which the inner ends, and stopping the outer stops the inner. Yields true
    // when the inner ran to its end, false when its owner was destroyed first (the outer then
    // resumes after the next update).
    bool await_ready() const noexcept { return !frame_ || frame_.done(); }
    void await_suspend(std::coroutine_handle<promise_type> parent) {
        frame_.promise().root_ = parent.promise().root_;
        frame_.promise().continuation_ = parent;
        frame_.promise().holder_ = this;
        detail::RoutineEnterChild(parent.promise().root_, frame_);
    }
    bool await_resume() const noexcept { return frame_ && frame_.done(); }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}
    void Reset() {
        if (frame_) std::exchange(frame_, {}).destroy();
    }

    std::coroutine_handle<promise_type> frame_;
};

}  // namespace engine
