// Start-up actions applied once to every root object of the scene and to every copy made through
// Init.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"

namespace vesk {

// Main thread. The actions belong to the current engine and go with it: a test's next
// HeadlessRunner starts with none.
class Init final {
public:
    using Action = std::function<void(engine::GameObject&)>;

    Init() = delete;

    // No duplicate check: an action registered twice runs twice.
    static void RegisterInitAction(Action action);
    // Runs every action, in registration order, on each root object of the loaded scenes (inactive
    // ones included; listed once before the first action), then makes OnInstantiate their
    // combination. An action that throws ends it: the later ones neither run nor join
    // OnInstantiate.
    static void SceneInit();
    // Nothing (empty) until the first SceneInit.
    static const Action& OnInstantiate();

    // A copy of a template object (see engine::Objects::Instantiate), then OnInstantiate on it when
    // both exist. Null when the copy could not be made.
    static engine::GameObject* Instantiate(const engine::GameObject& original,
                                           engine::Vector3 position, engine::Quaternion rotation);
    static engine::GameObject* Instantiate(const engine::GameObject& original,
                                           engine::GameObject* parent);

    // Forgets the actions and OnInstantiate, as at start-up.
    static void Clear();

private:
    struct State;
    static State& Current();
};

}  // namespace vesk
