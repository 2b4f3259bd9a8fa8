// The one road from any thread back to the main thread: a call posted for a receiver that may die
// first.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/objects/Object.h"
#include "engine/routines/HandOffInbox.h"

namespace engine {

// Made on the main thread, then copied freely to any thread. Post queues a call in the engine's
// inbox; the frame loop runs it on the main thread after the update of the next frame (or of
// this one, if the drain has not come yet), oldest first. A call whose receiver has been destroyed
// by then is dropped without running, so the call may use its receiver freely (a component's
// `this`). Posts after the engine has gone are dropped too. A default HandOff posts nothing.
//
// Workers must not touch scene objects or coroutine frames themselves: what they produce comes
// back through here. The call is destroyed on the main thread, or on the posting thread when it
// is refused at once; it should own only what either may free.
class HandOff final {
public:
    HandOff() = default;

    // Main thread; the current engine's inbox.
    static HandOff To(const Object& receiver);              // dropped once the object is freed
    static HandOff To(std::weak_ptr<const void> receiver);  // dropped once the token expires
    static HandOff ToEngine();                              // runs while the engine lives

    // Any thread.
    void Post(std::function<void()> call) const {
        if (const auto inbox = inbox_.lock())
            inbox->Post(receiver_, needsReceiver_, std::move(call));
    }

private:
    HandOff(std::weak_ptr<HandOffInbox> inbox, std::weak_ptr<const void> receiver,
            bool needsReceiver)
        : inbox_(std::move(inbox)), receiver_(std::move(receiver)), needsReceiver_(needsReceiver) {}

    std::weak_ptr<HandOffInbox> inbox_;
    std::weak_ptr<const void> receiver_;
    bool needsReceiver_ = false;
};

}  // namespace engine
