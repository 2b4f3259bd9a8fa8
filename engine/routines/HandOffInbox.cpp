// Queueing calls from other threads and running them in the frame loop.
#include "engine/routines/HandOffInbox.h"

#include "engine/loop/Guarded.h"

namespace engine {

void HandOffInbox::Post(std::weak_ptr<const void> receiver, bool needsReceiver,
                        std::function<void()> call) {
    std::unique_lock lock(mutex_);
    if (closed_) {
        lock.unlock();
        return;  // `call` and what it holds go here, outside the lock
    }
    entries_.push_back({std::move(receiver), needsReceiver, std::move(call)});
}

void HandOffInbox::Drain() {
    std::vector<Entry> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(entries_);
    }
    for (Entry& e : due) {
        // Receivers are destroyed on this thread only, so one alive now stays alive for the call.
        if (e.needsReceiver && e.receiver.expired()) continue;
        Guarded([] { return "A call handed to the main thread"; }, e.call);
    }
}

void HandOffInbox::Close() {
    std::vector<Entry> dropped;
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(entries_);
}

}  // namespace engine
