// Scene-wide operations on objects: templates and copies, destruction, finding by type.
#pragma once

#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"

namespace engine {

class Objects final {
public:
    Objects() = delete;

    // A template: an object built by `builder` (inactive unless asked), which Instantiate copies by
    // running the builder again. Components that read a template read this object itself.
    static GameObject* CreateTemplate(std::string name, TemplateBuilder builder,
                                      GameObject* parent = nullptr, bool active = false);

    // A copy of a template object: named like it plus "(Clone)", built by its builder while
    // inactive, given its root's layer, local rotation and scale, then placed and given its active
    // flag (its Awake and OnEnable run then). An object without a builder cannot be copied: an
    // error is logged and the result is null.
    static GameObject* Instantiate(const GameObject& original, Vector3 position,
                                   Quaternion rotation);
    // The copy as a child of parent, keeping the original's local position.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent);
    template <typename T>
    static T* Instantiate(const T& original, Vector3 position, Quaternion rotation) {
        GameObject* copy = Instantiate(original.GetGameObject(), position, rotation);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    static void Destroy(GameObject* object) { Engine::Current().RequestDestroy(object); }
    static void Destroy(Component* component) { Engine::Current().RequestDestroy(component); }

    // Over the loaded scenes in order (the active scene, then the survivors), roots in order, depth
    // first. Objects inactive in the hierarchy are skipped unless includeInactive.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (Scene* scene : Engine::Current().GetScenes().LoadedScenes())
            for (GameObject* root : scene->RootObjects())
                if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> all;
        for (Scene* scene : Engine::Current().GetScenes().LoadedScenes())
            for (GameObject* root : scene->RootObjects())
                for (T* t : root->GetComponentsInChildren<T>(includeInactive)) all.push_back(t);
        return all;
    }
    // Every object of the loaded scenes, inactive ones included, roots first in order, depth first.
    static std::vector<GameObject*> AllObjects();
};

}  // namespace engine
