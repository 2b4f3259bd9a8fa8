// The engine's inbox of calls that other threads hand to the main thread.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Owned by the engine and drained once a frame, after the update and before routines resume
// (FramePhase.h). Posting is thread-safe; draining is the main thread's. Threads reach it only
// through HandOff, which holds it weakly, so a late post after the engine is gone goes nowhere.
class HandOffInbox final {
public:
    HandOffInbox() = default;
    HandOffInbox(const HandOffInbox&) = delete;
    HandOffInbox& operator=(const HandOffInbox&) = delete;

    // Any thread. Once closed, the call is dropped at once (on the posting thread).
    void Post(std::weak_ptr<const void> receiver, bool needsReceiver, std::function<void()> call);

    // Main thread: runs the calls posted before it began, oldest first, each only if its receiver
    // still lives; what one throws is logged and the others still run. Calls posted meanwhile
    // wait for the next drain.
    void Drain();

    // Main thread, at engine shutdown: drops what is queued and refuses later posts.
    void Close();

private:
    struct Entry {
        std::weak_ptr<const void> receiver;
        bool needsReceiver;
        std::function<void()> call;
    };

    std::mutex mutex_;
    std::vector<Entry> entries_;
    bool closed_ = false;
};

}  // namespace engine
