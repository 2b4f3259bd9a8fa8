// Building, activating and unloading scenes.
#include "engine/objects/SceneManager.h"

#include <exception>
#include <string>

#include "core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Handle.h"

namespace engine {

namespace {
// A chain of objects each making the next as it goes would never end; a scene gives up after this.
constexpr int kMaxUnloadRounds = 64;
}  // namespace

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(new Scene("Untitled", true)),
      survivors_(new Scene("SurvivesSceneLoads", true)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    return {active_.get(), survivors_.get()};
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return false;
    }
    // Also deferred while a routine runs outside a frame: it may belong to the scene going away.
    if (engine_.InFrame() || engine_.GetScheduler().IsDriving()) {
        pendingSync_ = std::string(name);
        return true;
    }
    std::unique_ptr<Scene> scene;
    if (Build(std::string(name), scene)) Activate(std::move(scene));
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    auto load = std::make_shared<SceneLoad>(std::string(name));
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        load->done_ = true;
        load->failed_ = true;
        return load;
    }
    pending_.push_back({load, nullptr});
    return load;
}

bool SceneManager::Build(const std::string& name, std::unique_ptr<Scene>& out) {
    out.reset(new Scene(name, false));
    Scene* previous = building_;
    building_ = out.get();
    try {
        builders_.at(name)(*out);
        building_ = previous;
        return true;
    } catch (const std::exception& e) {
        Log::Error("Scene '" + name + "' failed to build: " + e.what());
    } catch (...) {
        Log::Error("Scene '" + name + "' failed to build");
    }
    building_ = previous;
    Unload({out.get()});
    out.reset();
    return false;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    Engine::LoopCalls loop(engine_);
    Unload({active_.get()});
    active_ = std::move(scene);
    active_->activated_ = true;
    for (GameObject* root : active_->RootObjects())
        if (root->ActiveSelf()) root->Activated();
}

void SceneManager::Unload(std::initializer_list<Scene*> scenes) {
    Engine::LoopCalls loop(engine_);
    // What an OnDisable or OnDestroy makes in a scene while it goes, goes with it; each round
    // takes the objects that the previous one made.
    for (int round = 0;; ++round) {
        std::vector<Handle<GameObject>> roots;
        for (Scene* scene : scenes)
            for (GameObject* root : scene->RootObjects()) roots.emplace_back(root);
        if (roots.empty()) return;
        if (round == kMaxUnloadRounds) {
            Log::Error("Objects kept making objects while their scene was unloaded; " +
                       std::to_string(roots.size()) + " freed without OnDestroy");
            return;
        }
        for (const Handle<GameObject>& root : roots)
            if (GameObject* o = root.Get()) engine_.DestroyNow(o);
    }
}

void SceneManager::EndOfFrame() {
    if (!pendingSync_.empty()) {
        const std::string name = std::move(pendingSync_);
        pendingSync_.clear();
        std::unique_ptr<Scene> scene;
        if (Build(name, scene)) Activate(std::move(scene));
    }
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        SceneLoad& load = *pending_[i].load;
        if (!load.built_) {
            load.built_ = true;
            std::unique_ptr<Scene> scene;
            if (!Build(load.sceneName_, scene)) {
                load.done_ = true;
                load.failed_ = true;
                continue;
            }
            pending_[i].scene = std::move(scene);
            load.progress_ = 0.9f;
        }
        if (load.allowActivation_ && pending_[i].scene) {
            Activate(std::move(pending_[i].scene));
            load.progress_ = 1;
            load.done_ = true;
        }
    }
    std::erase_if(pending_, [](const Pending& p) { return p.load->done_; });
}

void SceneManager::UnloadAll() {
    for (Pending& p : pending_)
        if (p.scene) Unload({p.scene.get()});
    pending_.clear();
    // Together: a survivor's OnDestroy may make an object in the active scene, and the reverse.
    Unload({active_.get(), survivors_.get()});
    // What an endless chain left is freed now, while the engine's lists that it leaves still exist.
    active_.reset(new Scene("Untitled", true));
    survivors_.reset(new Scene("SurvivesSceneLoads", true));
}

}  // namespace engine
