// Registered start-up actions and the copies that receive them.
#include "util/Init.h"

#include <memory>

#include "engine/loop/Engine.h"
#include "engine/objects/Objects.h"

namespace vesk {

namespace {

// Keeps a list of start-up actions and one combined action built from it. Registering only stores
// an action; SceneInit runs the stored ones on the root objects and rebuilds the combination,
// which both Instantiate overloads then call on the new copy. An action registered after SceneInit
// therefore reaches neither existing objects nor copies until SceneInit runs again.
Init::Action Combine(std::shared_ptr<const std::vector<Init::Action>> actions) {
    return [actions = std::move(actions)](engine::GameObject& object) {
        for (const auto& action : *actions) action(object);
    };
}

}  // namespace

struct Init::State {
    std::vector<Action> initActions;
    Action onInstantiate;
};

Init::State& Init::Current() {
    return engine::Engine::Current().Local<State>();
}

const Init::Action& Init::OnInstantiate() {
    return Current().onInstantiate;
}

void Init::RegisterInitAction(Action action) {
    Current().initActions.push_back(std::move(action));
}

void Init::SceneInit() {
    Current().onInstantiate = nullptr;
    const std::vector<engine::GameObject*> objects = engine::Objects::AllObjects();
    const std::vector<Action> actions = Current().initActions;  // an action may register another
    auto joined = std::make_shared<std::vector<Action>>();
    for (const Action& action : actions) {
        for (engine::GameObject* object : objects)
            if (object->Parent() == nullptr) action(*object);
        joined->push_back(action);
        // Replaced after each action, so a copy made through Instantiate while a later action runs
        // gets those already finished: with A and B registered, a copy made by B gets A alone. The
        // list is copied because joined still grows, while a combination handed out earlier must
        // keep its own.
        Current().onInstantiate = Combine(std::make_shared<const std::vector<Action>>(*joined));
    }
}

engine::GameObject* Init::Instantiate(const engine::GameObject& original, engine::Vector3 position,
                                      engine::Quaternion rotation) {
    engine::GameObject* copy = engine::Objects::Instantiate(original, position, rotation);
    if (copy && Current().onInstantiate) Current().onInstantiate(*copy);
    return copy;
}

engine::GameObject* Init::Instantiate(const engine::GameObject& original,
                                      engine::GameObject* parent) {
    engine::GameObject* copy = engine::Objects::Instantiate(original, parent);
    if (copy && Current().onInstantiate) Current().onInstantiate(*copy);
    return copy;
}

void Init::Clear() {
    Current().initActions.clear();
    Current().onInstantiate = nullptr;
}

}  // namespace vesk
