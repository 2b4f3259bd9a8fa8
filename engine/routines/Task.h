// A task: an eager C++20 coroutine with a result, awaitable; suspended frames belong to their
// owner.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/routines/CoroutineOwner.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/TaskCanceled.h"
#include "engine/routines/Wait.h"

namespace engine {

class Component;
class TaskScope;

namespace detail {

// Engine.cpp: the current engine's resume queue, task waits and scopes.
void PostResume(Continuation continuation);
void AddTaskWait(Wait wait, Continuation continuation);
TaskScope& ScopeFor(Component* owner);
void ScopeAdd(TaskScope& scope, std::coroutine_handle<> frame);
void ScopeRemove(TaskScope& scope, std::coroutine_handle<> frame);

// Shared by the task's frame, every Task object and completion source of it. Main thread only.
class TaskStateBase {
public:
    const char* name = "";  // the coroutine function, for the log; empty for a completion source
    bool done = false;
    bool canceled = false;
    std::exception_ptr error;

    void AddWaiter(Continuation c) { waiters_.push_back(std::move(c)); }
    // Awaiters resume from the main thread's queue, never inside this call.
    void Finish() {
        done = true;
        for (auto& w : waiters_) PostResume(std::move(w));
        waiters_.clear();
    }
    void RethrowIfFailed() const {
        if (!done) throw std::logic_error("task result read before the task ended");
        if (error) std::rethrow_exception(error);
        if (canceled) throw TaskCanceled();
    }

private:
    std::vector<Continuation> waiters_;
};

template <typename T>
class TaskState final : public TaskStateBase {
public:
    std::optional<T> value;
};

template <>
class TaskState<void> final : public TaskStateBase {};

class TaskPromiseBase {
public:
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }

    // Called by the engine's waits.
    void SuspendOn(Wait wait, std::coroutine_handle<> self) {
        AddTaskWait(std::move(wait), {self, life_});
    }
    void AwaitStatus(std::shared_ptr<RoutineStatus> status, std::coroutine_handle<> self) {
        status->endListeners.push_back([c = Continuation{self, life_}](bool) { PostResume(c); });
    }
    template <typename State>
    void AwaitTask(const std::shared_ptr<State>& state, std::coroutine_handle<> self) {
        state->AddWaiter({self, life_});
    }

protected:
    explicit TaskPromiseBase(Component* owner) : scope_(&ScopeFor(owner)) {}
    ~TaskPromiseBase() {
        ScopeRemove(*scope_, self_);
        if (state_ && !state_->done) {  // dropped by its scope before it ended
            state_->canceled = true;
            state_->Finish();
        }
    }
    void Bind(std::coroutine_handle<> self, std::shared_ptr<TaskStateBase> state) {
        self_ = self;
        state_ = std::move(state);
        ScopeAdd(*scope_, self_);
    }
    void Fail(std::exception_ptr error) {
        state_->error = error;
        state_->Finish();
    }

    std::shared_ptr<TaskStateBase> state_;

private:
    TaskScope* scope_;
    std::coroutine_handle<> self_;
    std::shared_ptr<CoroutineLife> life_ = std::make_shared<CoroutineLife>();
};

}  // namespace detail

template <typename T>
class CompletionSource;

// `engine::Task<int> LoadAsync() { co_await WaitForSeconds(1); co_return 3; }` runs at once up to
// its first wait, and frees its own frame when it ends; dropping the Task object does not stop it.
// A Task does not own the frame, so copies are fine: they share the one result (a field such as
// "the count in progress" keeps one while others await it).
//
// Owner: a member coroutine of a component (or a coroutine whose first parameter is a component)
// belongs to that component; when the component is destroyed, its suspended tasks are destroyed
// without resuming and whoever awaits them gets TaskCanceled. Other tasks belong to the engine.
//
// Awaiting a task that has ended does not suspend; otherwise the awaiter resumes from the main
// thread's queue, drained after the update and at the end of each frame. A routine may await a
// task too (tested after each update).
template <typename T = void>
class [[nodiscard]] Task final {
public:
    class promise_type;

private:
    using State = detail::TaskState<T>;

    template <typename Derived>
    class PromiseCommon : public detail::TaskPromiseBase {
    public:
        // On g++ 12 the default argument names the coroutine function itself.
        Task get_return_object(std::source_location where = std::source_location::current()) {
            auto state = std::make_shared<State>();
            state->name = where.function_name();
            Bind(std::coroutine_handle<Derived>::from_promise(static_cast<Derived&>(*this)), state);
            return Task(std::move(state));
        }
        void unhandled_exception() noexcept { Fail(std::current_exception()); }

    protected:
        using TaskPromiseBase::TaskPromiseBase;
        State& TypedState() { return static_cast<State&>(*state_); }
    };

    class ValuePromise : public PromiseCommon<promise_type> {
    public:
        template <typename U = T>
        void return_value(U&& value) {
            this->TypedState().value.emplace(std::forward<U>(value));
            this->TypedState().Finish();
        }

    protected:
        using PromiseCommon<promise_type>::PromiseCommon;
    };

    class VoidPromise : public PromiseCommon<promise_type> {
    public:
        void return_void() { this->TypedState().Finish(); }

    protected:
        using PromiseCommon<promise_type>::PromiseCommon;
    };

public:
    class promise_type final
        : public std::conditional_t<std::is_void_v<T>, VoidPromise, ValuePromise> {
        using Base = std::conditional_t<std::is_void_v<T>, VoidPromise, ValuePromise>;

    public:
        promise_type() : Base(nullptr) {}
        template <typename Self, typename... Args>
        requires detail::ComponentOwner<Self>
        explicit promise_type(Self& self, Args&...) : Base(&self) {}
    };

    Task() = default;

    bool IsValid() const { return state_ != nullptr; }
    bool IsDone() const { return state_ && state_->done; }
    bool IsCanceled() const { return state_ && state_->done && state_->canceled; }
    bool IsFaulted() const { return state_ && state_->done && state_->error; }
    bool IsCompletedSuccessfully() const { return IsDone() && !state_->canceled && !state_->error; }
    // The coroutine function that made it (for the log); empty for a completion source's task.
    const char* Name() const { return state_ ? state_->name : ""; }

    // The result; rethrows the task's error, TaskCanceled when it was dropped. Only once done.
    decltype(auto) Result() const {
        if (!state_) throw std::logic_error("empty task");
        state_->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*state_->value);
    }

    bool await_ready() const noexcept { return !state_ || state_->done; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> h) const {
        h.promise().AwaitTask(state_, h);
    }
    auto await_resume() const {
        if constexpr (std::is_void_v<T>)
            Result();
        else
            return T(Result());
    }

private:
    friend class CompletionSource<T>;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

}  // namespace engine
