// A completion source: a task without a frame, ended by whoever holds the source.
#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "engine/routines/Task.h"

namespace engine {

// The first of SetResult, SetException and SetCanceled wins; later calls return false. Main thread.
template <typename T = void>
class CompletionSource final {
public:
    CompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsSet() const { return state_->done; }

    template <typename U = T>
    requires(!std::is_void_v<U>) bool SetResult(U value) {
        if (state_->done) return false;
        state_->value.emplace(std::move(value));
        state_->Finish();
        return true;
    }
    template <typename U = T>
    requires std::is_void_v<U>
    bool SetResult() {
        if (state_->done) return false;
        state_->Finish();
        return true;
    }
    bool SetException(std::exception_ptr error) {
        if (state_->done) return false;
        state_->error = error;
        state_->Finish();
        return true;
    }
    bool SetCanceled() {
        if (state_->done) return false;
        state_->canceled = true;
        state_->Finish();
        return true;
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace engine
