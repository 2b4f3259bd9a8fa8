// Cooperative cancellation shared between the thread that asks and the threads that work.
#pragma once

#include <atomic>
#include <memory>

// Copies share one flag, so a worker can keep a copy while its owner cancels. Cancelling is
// permanent: a new piece of work takes a new source.
class CancellationSource final {
public:
    CancellationSource() : flag_(std::make_shared<std::atomic<bool>>(false)) {}

    void Cancel() const { flag_->store(true, std::memory_order_release); }
    bool IsCancellationRequested() const { return flag_->load(std::memory_order_acquire); }

private:
    std::shared_ptr<std::atomic<bool>> flag_;
};
