// Scene root lists.
#include "engine/objects/Scene.h"

#include "engine/objects/GameObject.h"

namespace engine {

// Holds a scene's roots and lists them as a separate vector, so roots_ may change while a caller
// loops.
Scene::Scene(std::string name, bool activated) : name_(std::move(name)), activated_(activated) {}

// Defined here because freeing the roots needs the complete GameObject.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> all;
    all.reserve(roots_.size());
    for (const auto& r : roots_) all.push_back(r.get());
    return all;
}

}  // namespace engine
