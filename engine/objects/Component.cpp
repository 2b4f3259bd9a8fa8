// Component construction through its object, enabling, and routines started on it.
#include "engine/objects/Component.h"

#include <stdexcept>

#include "core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"

namespace engine {

namespace {
// Binds each component to its object and carries out enabling and routine calls. AddComponent sets
// this pointer through a guard, and the base constructor takes it and clears it before derived
// constructors run. Wake-ups and routines are then handed to the current engine and its scheduler.
// The pointer is per thread, so the guard and the constructor must run on the same one.
thread_local GameObject* gConstructing = nullptr;
}  // namespace

GameObject::ConstructionGuard::ConstructionGuard(GameObject* o) : previous_(gConstructing) {
    gConstructing = o;
}
// Restoring the saved value, also when a constructor throws, lets AddComponent calls nest.
GameObject::ConstructionGuard::~ConstructionGuard() {
    gConstructing = previous_;
}

Component::Component() : gameObject_(gConstructing) {
    if (!gameObject_) throw std::logic_error("components are made by GameObject::AddComponent");
    gConstructing = nullptr;  // a component made inside this constructor needs its own AddComponent
}

Component::~Component() = default;

const std::string& Component::Name() const {
    return gameObject_->Name();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake or in an inactive hierarchy only the switch is stored, so no callback runs; a
    // constructor may therefore disable its own component.
    if (!awake_ || !gameObject_->ActiveInHierarchy()) return;
    Engine& engine = Engine::Current();
    if (enabled) {
        engine.WakeAndEnable(this);
    } else if (enabledState_) {
        // Cleared before the call, so code run from OnDisable already sees the enable as closed.
        enabledState_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_->ActiveInHierarchy()) {
        Log::Error("Routine not started: object '" + Name() + "' is inactive");
        return {};
    }
    return Engine::Current().GetScheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    Engine::Current().GetScheduler().Stop(handle);
}

void Component::StopAllRoutines() {
    Engine::Current().GetScheduler().StopAll(this);
}

}  // namespace engine
