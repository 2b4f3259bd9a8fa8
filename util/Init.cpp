// Registered start-up actions and the copies that receive them.
#include "util/Init.h"

#include <memory>

#include "engine/Objects.h"

namespace vesk {

namespace {

Init::Action Combine(std::shared_ptr<const std::vector<Init::Action>> actions) {
    return [actions = std::move(actions)](engine::GameObject& object) {
        for (const auto& action : *actions) action(object);
    };
}

}  // namespace

std::vector<Init::Action>& Init::InitActions() {
    static std::vector<Action> actions;
    return actions;
}

Init::Action& Init::OnInstantiateRef() {
    static Action onInstantiate;
    return onInstantiate;
}

const Init::Action& Init::OnInstantiate() { return OnInstantiateRef(); }

void Init::RegisterInitAction(Action action) { InitActions().push_back(std::move(action)); }

void Init::SceneInit() {
    OnInstantiateRef() = nullptr;
    const std::vector<engine::GameObject*> objects = engine::Objects::AllObjects();
    const std::vector<Action> actions = InitActions();  // an action may register another
    auto joined = std::make_shared<std::vector<Action>>();
    for (const Action& action : actions) {
        for (engine::GameObject* object : objects)
            if (object->Parent() == nullptr) action(*object);
        joined->push_back(action);
        OnInstantiateRef() = Combine(std::make_shared<const std::vector<Action>>(*joined));
    }
}

engine::GameObject* Init::Instantiate(const engine::GameObject& original, engine::Vector3 position,
                                      engine::Quaternion rotation) {
    engine::GameObject* copy = engine::Objects::Instantiate(original, position, rotation);
    if (copy && OnInstantiateRef()) OnInstantiateRef()(*copy);
    return copy;
}

engine::GameObject* Init::Instantiate(const engine::GameObject& original, engine::GameObject* parent) {
    engine::GameObject* copy = engine::Objects::Instantiate(original, parent);
    if (copy && OnInstantiateRef()) OnInstantiateRef()(*copy);
    return copy;
}

void Init::Clear() {
    InitActions().clear();
    OnInstantiateRef() = nullptr;
}

}  // namespace vesk
