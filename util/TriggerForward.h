// Forwards the trigger contacts of its object to handlers named after it on another object.
#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "util/ITriggerHandlers.h"

namespace vesk {

// On an object named Feet it calls the handlers "OnFeetEnter", "OnFeetStay" and "OnFeetExit" that
// the components of forwardObject offer through ITriggerHandlers, found once at creation in
// component order. Set the fields through the constructor, or before the object first wakes.
class TriggerForward final : public engine::Component {
public:
    explicit TriggerForward(engine::GameObject* forwardObject = nullptr,
                            bool detectOtherTriggers = false)
        : forwardObject(forwardObject), detectOtherTriggers(detectOtherTriggers) {}

    engine::Handle<engine::GameObject> forwardObject;
    bool detectOtherTriggers;  // also forward contacts with colliders that are triggers themselves

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override { Forward(enterMethods, other); }
    void OnTriggerStay(engine::Collider& other) override { Forward(stayMethods, other); }
    void OnTriggerExit(engine::Collider& other) override { Forward(exitMethods, other); }

private:
    // A handler with the component it belongs to: once that component is gone, it is skipped.
    struct Bound {
        engine::Handle<engine::Component> owner;
        ITriggerHandlers::Handler handler;
    };

    void Forward(const std::vector<Bound>& handlers, engine::Collider& other) const;

    std::vector<Bound> enterMethods;
    std::vector<Bound> stayMethods;
    std::vector<Bound> exitMethods;
};

}  // namespace vesk
