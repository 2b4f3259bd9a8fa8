// Finding the named handlers and passing contacts on.
#include "util/TriggerForward.h"

#include <string>

#include "engine/Collider.h"
#include "engine/GameObject.h"

namespace vesk {

void TriggerForward::Awake() {
    engine::GameObject* target = forwardObject.Get();
    if (!target) return;
    const std::string base = "On" + Name();
    for (engine::Component* c : target->Components()) {
        auto* source = dynamic_cast<ITriggerHandlers*>(c);
        if (!source) continue;
        if (auto h = source->TriggerHandler(base + "Enter")) enterMethods.push_back(std::move(h));
        if (auto h = source->TriggerHandler(base + "Stay")) stayMethods.push_back(std::move(h));
        if (auto h = source->TriggerHandler(base + "Exit")) exitMethods.push_back(std::move(h));
    }
}

void TriggerForward::Forward(const std::vector<ITriggerHandlers::Handler>& handlers, engine::Collider& other) const {
    if (other.IsTrigger() && !detectOtherTriggers) return;
    for (const auto& handler : handlers) handler(other);
}

}  // namespace vesk
