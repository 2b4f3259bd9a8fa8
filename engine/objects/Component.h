// Base of every behaviour on a scene object: the life-cycle calls, enabling, routines and tasks.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/ComponentRegistration.h"
#include "engine/objects/Object.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/TaskScope.h"

namespace engine {

class Collider;
class GameObject;

// Made only through GameObject::AddComponent, which sets the owning object before the derived
// constructor runs, so GetGameObject() works in constructors too.
//
// Life cycle, all on the main thread:
//   Awake      once, when the object is first active in the hierarchy (at once if it already is)
//   OnEnable   each time the component becomes enabled in an active object (right after Awake)
//   Start      once, before the component's first FixedUpdate or Update: at the next fixed step or
//              update phase of the loop; a component enabled during an update starts next frame
//   FixedUpdate, Update, LateUpdate   every fixed step / frame while started, enabled and active
//   OnDisable  when it stops being enabled in an active object (its own switch, or the object or a
//              parent deactivated, or destruction); the enabled switch still reads true in the
//              latter cases
//   OnDestroy  at the end of the frame in which it (or its object) was destroyed, if it was awake
// Deactivating the object stops the routines that run on it; disabling the component alone does
// not. Destroying it also ends, unresumed, every member routine of it wherever it runs (Routine).
// What a call made by the frame loop throws is logged and the frame goes on; a call caused by
// game code (AddComponent, SetActive) lets it reach that code (see Engine::LoopCalls).
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    const std::string& Name() const;  // the object's name

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Runs the routine on this component at once up to its first wait. On an object that is not
    // active in the hierarchy nothing starts: an error is logged and the handle is invalid.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // The suspended tasks that belong to this component; dropped when it is destroyed.
    TaskScope& Tasks() { return tasks_; }

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Trigger contacts of a collider on this object with another one, on the fixed step.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class Physics;

    GameObject* gameObject_;
    ComponentRegistration registration_;  // freed last: after the tasks, which may still name it
    bool enabled_ = true;
    bool awake_ = false;
    bool enabledState_ = false;  // OnEnable called without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    TaskScope tasks_;
};

}  // namespace engine
