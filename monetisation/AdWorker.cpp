// The advert provider's thread loop and the hand-shake that lets tests wait for it.
#include "monetisation/AdWorker.h"

#include <chrono>

#include "engine/loop/Guarded.h"

AdWorker::AdWorker(std::shared_ptr<const AdClock> clock, Threading threading)
    : clock_(std::move(clock)) {
    if (threading == Threading::OWN_THREAD) thread_ = std::thread([this] { Run(); });
}

AdWorker::~AdWorker() {
    Stop();
}

void AdWorker::After(double seconds, std::function<void()> action) {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    entries_.push({clock_->Now() + seconds, nextOrder_++, std::move(action)});
    ++changes_;
    wake_.notify_all();
}

void AdWorker::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
        wake_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
    // Dropped actions may own adverts that own this worker's users: let them go outside the lock.
    decltype(entries_) dropped;
    {
        std::lock_guard lock(mutex_);
        std::swap(dropped, entries_);
    }
}

void AdWorker::Settle() {
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) {
        RunDue(lock);
        return;
    }
    if (stopping_) return;
    const std::uint64_t ticket = ++requested_;
    ++changes_;
    wake_.notify_all();
    settled_.wait(lock, [&] { return stopping_ || served_ >= ticket; });
}

void AdWorker::RunDue(std::unique_lock<std::mutex>& lock) {
    while (!stopping_ && !entries_.empty() && entries_.top().due <= clock_->Now()) {
        // priority_queue::top is const; the entry is popped right after, so moving is safe.
        std::function<void()> action = std::move(const_cast<Entry&>(entries_.top()).action);
        entries_.pop();
        lock.unlock();
        // An escaping error would end the advert thread's process; the log is thread-safe.
        engine::Guarded([] { return "An advert action"; }, action);
        action = nullptr;  // release what it holds before taking the lock again
        lock.lock();
    }
}

void AdWorker::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const std::uint64_t seen = changes_;
        const std::uint64_t asked = requested_;
        RunDue(lock);
        served_ = asked;
        settled_.notify_all();
        const auto changed = [&] { return stopping_ || changes_ != seen; };
        if (changed()) continue;
        if (entries_.empty()) {
            wake_.wait(lock, changed);
        } else {
            const double wait = entries_.top().due - clock_->Now();
            wake_.wait_for(lock, std::chrono::duration<double>(wait), changed);
        }
    }
    served_ = requested_;
    settled_.notify_all();
}
