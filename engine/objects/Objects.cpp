// Templates, copies and the scene-wide object list.
#include "engine/objects/Objects.h"

#include <exception>

#include "core/Log.h"

namespace engine {

namespace {

// Builds a copy inactive, so that nothing in it wakes before it is complete.
GameObject* BuildCopy(const GameObject& original, GameObject* parent) {
    const TemplateBuilder* builder = original.Builder();
    if (!builder) {
        Log::Error("Cannot copy '" + original.Name() + "': it is not a template");
        return nullptr;
    }
    // Copying a copy adds the suffix again: "Ball" gives "Ball(Clone)", and that one gives
    // "Ball(Clone)(Clone)".
    GameObject* copy = GameObject::Create(original.Name() + "(Clone)", parent);
    copy->SetActive(false);
    try {
        (*builder)(*copy);
    } catch (const std::exception& e) {
        Log::Error("Cannot copy '" + original.Name() + "': " + e.what());
        // The builder may have stopped halfway, so the partial copy is given up while still
        // inactive and the callers pass the null on.
        Engine::Current().RequestDestroy(copy);
        return nullptr;
    }
    // Set after the builder has run, so the original's present values win over those the builder
    // gave the root. Children keep what the builder gave them.
    copy->SetLayer(original.Layer());
    copy->SetLocalRotation(original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    return copy;
}

}  // namespace

GameObject* Objects::CreateTemplate(std::string name, TemplateBuilder builder, GameObject* parent,
                                    bool active) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->SetActive(false);
    // The parameter is moved from here, so the call below has to go through the stored builder.
    object->builder_ = std::make_shared<const TemplateBuilder>(std::move(builder));
    (*object->builder_)(*object);
    object->SetActive(active);
    return object;
}

GameObject* Objects::Instantiate(const GameObject& original, Vector3 position,
                                 Quaternion rotation) {
    GameObject* copy = BuildCopy(original, nullptr);
    if (!copy) return nullptr;
    // Shares the builder, which makes the copy a template too: it can be instantiated in turn.
    copy->builder_ = original.builder_;
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    // Comes last, so that what wakes already finds its final place. ActiveSelf ignores the
    // parents: a template switched on under an inactive parent still gives an active copy, while
    // one made with the default flag gives an inactive copy.
    copy->SetActive(original.ActiveSelf());
    return copy;
}

GameObject* Objects::Instantiate(const GameObject& original, GameObject* parent) {
    GameObject* copy = BuildCopy(original, parent);
    if (!copy) return nullptr;
    copy->builder_ = original.builder_;
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetActive(original.ActiveSelf());
    return copy;
}

std::vector<GameObject*> Objects::AllObjects() {
    std::vector<GameObject*> all;
    for (Scene* scene : Engine::Current().GetScenes().LoadedScenes())
        for (GameObject* root : scene->RootObjects())
            root->Walk(true, [&](const GameObject& o) {
                // Walk shows its objects as const, but callers of this list need to change them.
                all.push_back(const_cast<GameObject*>(&o));
                return true;
            });
    return all;
}

}  // namespace engine
