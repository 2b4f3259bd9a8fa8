// The live objects of one kind that the frame loop walks (cameras, renderers, canvases, routers).
#pragma once

#include <vector>

#include "engine/loop/Registration.h"

namespace engine {

// In order of joining. Each member holds the registration Add gave it, so it is in the roster
// exactly as long as it lives. Kept in place (its members point at it). Main thread only.
template <typename T>
class Roster final {
public:
    using Entry = T*;

    Roster() = default;
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;

    [[nodiscard]] Registration<Roster> Add(T* member) {
        members_.push_back(member);
        return {*this, member};
    }
    void Remove(T* member) { std::erase(members_, member); }

    const std::vector<T*>& Members() const { return members_; }

private:
    std::vector<T*> members_;
};

}  // namespace engine
