// The local advert provider's own thread: runs actions when the provider's clock reaches them.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include "monetisation/AdClock.h"

// Actions run on the worker thread, in order of their time and, at equal times, of scheduling.
// They run without the worker's lock held, so they may schedule further actions. Made without a
// thread (on the frame clock, or in tests on a hand-moved one), the actions run in Settle, on the
// caller's thread.
class AdWorker final {
public:
    enum class Threading { OWN_THREAD, CALLER_SETTLES };

    explicit AdWorker(std::shared_ptr<const AdClock> clock,
                      Threading threading = Threading::OWN_THREAD);
    ~AdWorker();  // stops: actions not yet due are dropped
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    double Now() const { return clock_->Now(); }
    void After(double seconds,
               std::function<void()> action);  // from any thread; ignored once stopped
    void Stop();

    // Blocks until every action due by the clock's present time has run. A clock that is moved
    // by hand or by the frame loop calls for this after each move; a real one never needs it.
    void Settle();

private:
    struct Entry {
        double due;
        std::uint64_t order;
        std::function<void()> action;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.due != b.due ? a.due > b.due : a.order > b.order;
        }
    };

    void Run();
    void RunDue(
        std::unique_lock<std::mutex>& lock);  // runs what is due, dropping the lock for each

    const std::shared_ptr<const AdClock> clock_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    std::priority_queue<Entry, std::vector<Entry>, Later> entries_;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t changes_ = 0;  // bumped by every schedule and settle request
    std::uint64_t requested_ = 0;
    std::uint64_t served_ = 0;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above is ready
};
