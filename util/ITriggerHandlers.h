// Implemented by components that take forwarded trigger contacts: their handlers by name.
#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Collider;
}

namespace vesk {

class ITriggerHandlers {
public:
    using Handler = std::function<void(engine::Collider&)>;

    virtual ~ITriggerHandlers() = default;
    // The handler this component has under that name ("OnFeetEnter"), or an empty one.
    virtual Handler TriggerHandler(std::string_view name) = 0;
};

}  // namespace vesk
