// Scene builders by name, synchronous and background loads, and the scene of surviving objects.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Scene.h"
#include "engine/objects/SceneLoad.h"

namespace engine {

class Engine;

// Code that builds a scene's objects (our scene files). Objects it creates with
// GameObject::Create land in the scene being built.
using SceneBuilder = std::function<void(Scene&)>;

// Main thread only. A load replaces the active scene: its objects are destroyed (OnDisable,
// OnDestroy, routines stopped, tasks dropped), the new scene is built and activated (Awake,
// OnEnable through its roots in order). Objects marked to survive loads live in a scene of their
// own.
class SceneManager final {
public:
    static SceneManager& Get();  // the current engine's

    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(std::string name, SceneBuilder builder);
    bool IsRegistered(std::string_view name) const;

    // Inside a frame the load happens at its end; outside one (start-up, tests) at once, unless a
    // routine is running (then at the end of the next frame).
    // An unregistered name logs an error and returns false.
    bool LoadScene(std::string_view name);
    // Builds at the end of the next frame, activates at the end of the first frame in which
    // activation is allowed. An unregistered name logs an error; the load is then done and failed.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);

    Scene& ActiveScene() { return *active_; }
    Scene& SurvivorScene() { return *survivors_; }
    // The active scene, then the survivors' scene.
    std::vector<Scene*> LoadedScenes() const;
    // Where GameObject::Create puts new roots: the scene being built, else the active one.
    Scene& CreationScene() { return building_ ? *building_ : *active_; }

    // Engine: due loads, at the end of each frame.
    void EndOfFrame();
    // Engine: frees every scene, calling OnDisable and OnDestroy.
    void UnloadAll();

private:
    struct Pending {
        std::shared_ptr<SceneLoad> load;
        std::unique_ptr<Scene> scene;
    };

    bool Build(const std::string& name, std::unique_ptr<Scene>& out);
    void Activate(std::unique_ptr<Scene> scene);
    void Unload(std::initializer_list<Scene*> scenes);

    Engine& engine_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> survivors_;
    Scene* building_ = nullptr;
    std::string pendingSync_;
    std::vector<Pending> pending_;
};

}  // namespace engine
