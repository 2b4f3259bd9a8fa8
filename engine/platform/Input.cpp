// Turning the queued events into this frame's key and pointer state.
#include "engine/platform/Input.h"

#include <algorithm>

namespace engine {

// Gathers events from any thread in a queue and turns them into key and pointer state once a
// frame. Push just appends under the lock; BeginFrame takes the whole batch and replays it in
// order.
void Input::Push(const InputEvent& event) {
    std::lock_guard lock(mutex_);
    queued_.push_back(event);
}

void Input::BeginFrame() {
    {
        std::lock_guard lock(mutex_);
        // Swapping copies no event, so the lock is held briefly; the clear after it drops last
        // frame's batch, not the new one.
        frameEvents_.swap(queued_);
        queued_.clear();
    }
    down_.fill(false);
    up_.fill(false);
    pointerDown_ = false;
    pointerUp_ = false;
    for (const InputEvent& e : frameEvents_) {
        const std::size_t k = Index(e.key);
        switch (e.type) {
            case InputEvent::Type::KeyDown:
                if (!held_[k]) down_[k] = true;  // auto-repeat is not a new press
                held_[k] = true;
                break;
            case InputEvent::Type::KeyUp:
                // A press and a release in one batch leave both down_ and up_ set, with held_
                // false.
                if (held_[k]) up_[k] = true;
                held_[k] = false;
                break;
            case InputEvent::Type::PointerDown:
                pointerDown_ = true;
                ++pointersHeld_;
                pointerPosition_ = e.position;
                break;
            case InputEvent::Type::PointerUp:
                pointerUp_ = true;
                // A release without a press leaves the count at 0.
                pointersHeld_ = std::max(0, pointersHeld_ - 1);
                pointerPosition_ = e.position;
                break;
            case InputEvent::Type::PointerMove:
                pointerPosition_ = e.position;
                break;
        }
    }
}

}  // namespace engine
