// A loaded scene: its root objects in a stable order.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Owns its root objects. Until a scene is activated (a background load held back) its objects
// count as inactive in the hierarchy: they exist, but nothing of theirs has woken.
class Scene final {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsActivated() const { return activated_; }
    // In creation order; a root moved in (SetParent(nullptr), SurviveSceneLoads) goes last.
    std::vector<GameObject*> RootObjects() const;
    std::size_t RootCount() const { return roots_.size(); }

private:
    friend class Engine;
    friend class GameObject;
    friend class SceneManager;

    Scene(std::string name, bool activated);

    std::string name_;
    bool activated_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
