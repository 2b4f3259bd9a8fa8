// A multicast callback list: handlers run synchronously, in subscription order.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/loop/Registration.h"

namespace engine {

using ListenerId = std::uint64_t;

// A handler may remove itself or others while the event runs; handlers added during a run
// are first called by the next run. Main thread only.
template <typename... Args>
class Event final {
public:
    using Handler = std::function<void(Args...)>;
    using Entry = ListenerId;

    ListenerId Add(Handler handler) {
        const ListenerId id = ++lastId_;
        entries_.push_back({id, std::move(handler), true});
        return id;
    }

    // The handler stays for as long as the registration is kept; for a listener that may be
    // freed before the event (a component listening to an engine-wide event).
    [[nodiscard]] Registration<Event> Listen(Handler handler) {
        return {*this, Add(std::move(handler))};
    }

    // The handler, and whatever it holds, goes at once, or at the end of the run it is removed in:
    // an event that is seldom raised must not keep every handler ever removed from it.
    bool Remove(ListenerId id) {
        for (auto& e : entries_)
            if (e.id == id && e.live) {
                e.live = false;
                dirty_ = true;
                Compact();
                return true;
            }
        return false;
    }

    void Clear() {
        for (auto& e : entries_) e.live = false;
        dirty_ = true;
        Compact();
    }

    bool Empty() const {
        for (const auto& e : entries_)
            if (e.live) return false;
        return true;
    }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!entries_[i].live) continue;
            Handler h = entries_[i].handler;  // a copy: the handler may remove itself
            h(args...);
        }
        --depth_;
        Compact();
    }

private:
    struct Listener {
        ListenerId id;
        Handler handler;
        bool live;
    };

    void Compact() {
        if (depth_ > 0 || !dirty_) return;
        std::erase_if(entries_, [](const Listener& e) { return !e.live; });
        dirty_ = false;
    }

    std::vector<Listener> entries_;
    ListenerId lastId_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
