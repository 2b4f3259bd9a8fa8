// The single instance of a scene component: found in the loaded scenes or created on demand.
#pragma once

#include <mutex>
#include <string>

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Objects.h"
#include "util/TypeName.h"

// T derives from SingletonComponent<T>. Main thread, except that the find-or-create step is
// serialised on a per-type lock (re-entrant: T's Awake may ask for Instance itself).
//
// Once any T has been destroyed, Instance() warns and returns null for the rest of the engine's
// life (the game has one engine per process; a test's next HeadlessRunner starts afresh).
template <typename T>
class SingletonComponent : public engine::Component {
public:
    static T* Instance() {
        if (QuittingFlag()) {
            Log::Warning("[SingletonComponent] Instance '" + TypeName<T>() +
                         "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard lock(Lock());
        if (!InstanceRef()) {
            const auto found = engine::Objects::FindObjectsOfType<T>();
            InstanceRef() = found.empty() ? nullptr : found.front();
            if (found.size() > 1) {
                Log::Error(
                    "[SingletonComponent] Something went really wrong  - there should never be more than 1 "
                    "singleton! Reopening the scene might fix it.");
            } else if (!InstanceRef()) {
                engine::GameObject* object = engine::GameObject::Create("(singleton) " + TypeName<T>());
                object->SurviveSceneLoads();
                InstanceRef() = object->AddComponent<T>();
            }
        }
        return InstanceRef().Get();
    }

protected:
    SingletonComponent() = default;

    // Derived classes that override this call it too.
    void OnDestroy() override { quittingEngine_ = engine::Engine::Generation(); }

private:
    static bool QuittingFlag() { return quittingEngine_ != 0 && quittingEngine_ == engine::Engine::Generation(); }
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }
    static engine::Handle<T>& InstanceRef() {
        static engine::Handle<T> instance;
        return instance;
    }

    static inline unsigned long quittingEngine_ = 0;  // the engine in which an instance was destroyed
};
