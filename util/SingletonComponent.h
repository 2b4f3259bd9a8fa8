// The single instance of a scene component: found in the loaded scenes or created on demand.
#pragma once

#include <mutex>
#include <string>

#include "core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Objects.h"
#include "util/TypeName.h"

// T derives from SingletonComponent<T>. Main thread, except that the find-or-create step is
// serialised on a per-type lock (re-entrant: T's Awake may ask for Instance itself).
//
// Once any T has been destroyed, Instance() warns and returns null for the rest of the engine's
// life (the game has one engine per process). The instance, the lock and that flag are the
// current engine's: a test's next HeadlessRunner starts afresh.
template <typename T>
class SingletonComponent : public engine::Component {
public:
    static T* Instance() {
        PerEngine& state = State();
        if (state.applicationIsQuitting) {
            Log::Warning(
                "[SingletonComponent] Instance '" + TypeName<T>() +
                "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard lock(state.lock);
        if (!state.instance) {
            const auto found = engine::Objects::FindObjectsOfType<T>();
            state.instance = found.empty() ? nullptr : found.front();
            if (found.size() > 1) {
                Log::Error(
                    "[SingletonComponent] Something went really wrong  - there should never be "
                    "more than 1 "
                    "singleton! Reopening the scene might fix it.");
            } else if (!state.instance) {
                engine::GameObject* object =
                    engine::GameObject::Create("(singleton) " + TypeName<T>());
                object->SurviveSceneLoads();
                state.instance = object->AddComponent<T>();
            }
        }
        return state.instance.Get();
    }

protected:
    SingletonComponent() = default;

    // Derived classes that override this call it too.
    void OnDestroy() override { State().applicationIsQuitting = true; }

private:
    struct PerEngine {
        std::recursive_mutex lock;
        engine::Handle<T> instance;
        bool applicationIsQuitting = false;  // set when any T is destroyed, never cleared
    };
    static PerEngine& State() { return engine::Engine::Current().Local<PerEngine>(); }
};
