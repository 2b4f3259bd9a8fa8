// Finding the named handlers and passing contacts on.
#include "util/TriggerForward.h"

#include <string>

#include "engine/objects/Collider.h"
#include "engine/objects/GameObject.h"

namespace vesk {

void TriggerForward::Awake() {
    engine::GameObject* target = forwardObject.Get();
    if (!target) return;
    const std::string base = "On" + Name();
    for (engine::Component* c : target->Components()) {
        auto* source = dynamic_cast<ITriggerHandlers*>(c);
        if (!source) continue;
        if (auto h = source->TriggerHandler(base + "Enter"))
            enterMethods.push_back({c, std::move(h)});
        if (auto h = source->TriggerHandler(base + "Stay"))
            stayMethods.push_back({c, std::move(h)});
        if (auto h = source->TriggerHandler(base + "Exit"))
            exitMethods.push_back({c, std::move(h)});
    }
}

void TriggerForward::Forward(const std::vector<Bound>& handlers, engine::Collider& other) const {
    if (other.IsTrigger() && !detectOtherTriggers) return;
    // A destroyed component stays reachable until the end of its frame; only then is it skipped.
    for (const Bound& bound : handlers)
        if (bound.owner) bound.handler(other);
}

}  // namespace vesk
