// A weak reference to a scene object or component that reports a destroyed target instead of
// dangling.
#pragma once

#include <memory>

#include "engine/objects/Object.h"

namespace engine {

// Main thread only. Get() is null once the target has been freed (at the end of the frame in
// which it was destroyed); until then the target is still reachable, as the frame expects.
template <typename T>
class Handle final {
public:
    Handle() = default;
    Handle(T* target)
        : target_(target),
          life_(target ? target->Life() : std::weak_ptr<const ObjectLife>()) {
    }  // implicit: a pointer converts where a handle is kept

    T* Get() const { return life_.expired() ? nullptr : target_; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { *this = Handle(); }

    // Compares targets by identity; two handles to a freed object compare by the old address.
    bool operator==(const Handle& o) const { return target_ == o.target_; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const ObjectLife> life_;
};

}  // namespace engine
