// Posting the SDK's notifications into the engine's main-thread inbox.
#include "monetisation/AdHandOver.h"

#include "engine/WorkerThreads.h"

void AdHandOver::Post(std::function<void()> onMainThread) {
    std::lock_guard lock(mutex_);
    if (workers_) workers_->Deliver(std::move(onMainThread));
}

void AdHandOver::Close() {
    std::lock_guard lock(mutex_);
    workers_ = nullptr;
}
