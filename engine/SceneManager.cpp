// Building, activating and unloading scenes.
#include "engine/SceneManager.h"

#include <exception>

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

// Builds scenes from registered functions, swaps the active one and destroys the objects of the
// scene that leaves. A load runs at once or is left for EndOfFrame, which takes the deferred
// synchronous load first and then the queued asynchronous ones. Both kinds pass through Build,
// which gives a whole scene or none, and then Activate. The survivors scene stays out of these
// swaps and is emptied by UnloadAll.
SceneManager::SceneManager(Engine& engine)
    : engine_(engine), active_(new Scene("Untitled", true)), survivors_(new Scene("SurvivesSceneLoads", true)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::vector<Scene*> SceneManager::LoadedScenes() const { return {active_.get(), survivors_.get()}; }

// The result says only whether the name is registered. A build that fails is logged, and the
// active scene stays.
bool SceneManager::LoadScene(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return false;
    }
    // Also deferred while a routine runs outside a frame: it may belong to the scene going away.
    if (engine_.InFrame() || engine_.GetScheduler().IsDriving()) {
        // There is one slot: asking for A and then B before the frame ends builds only B.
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
        // Already finished, so a caller that polls the load does not wait for something that was
        // never queued.
        load->done_ = true;
        load->failed_ = true;
        return load;
    }
    pending_.push_back({load, nullptr});
    return load;
}

bool SceneManager::Build(const std::string& name, std::unique_ptr<Scene>& out) {
    out.reset(new Scene(name, false));
    // Put back on success and on failure, so a build started inside another leaves building_ as it
    // found it.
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
    // Objects the builder made before it threw are destroyed while their scene still exists.
    Unload(*out);
    out.reset();
    return false;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    Engine::LoopCalls loop(engine_);
    // active_ still points to the old scene while its objects are destroyed.
    Unload(*active_);
    active_ = std::move(scene);
    active_->activated_ = true;
    for (GameObject* root : active_->RootObjects())
        if (root->ActiveSelf()) root->Activated();
}

void SceneManager::Unload(Scene& scene) {
    Engine::LoopCalls loop(engine_);
    for (GameObject* root : scene.RootObjects()) engine_.DestroyNow(root);
}

void SceneManager::EndOfFrame() {
    if (!pendingSync_.empty()) {
        // Taken out before building, so a load requested by the builder or by an activated object
        // stays pending for the next call.
        const std::string name = std::move(pendingSync_);
        pendingSync_.clear();
        std::unique_ptr<Scene> scene;
        if (Build(name, scene)) Activate(std::move(scene));
    }
    // Goes by index because building or activating may queue another load and reallocate pending_.
    // Such an entry is reached in this same pass.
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
            // Stays at 0.9 while the built scene waits for allowActivation_; later calls skip the
            // build and test only that flag.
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
    // Scenes built but not yet activated own objects too.
    for (Pending& p : pending_)
        if (p.scene) Unload(*p.scene);
    pending_.clear();
    // An OnDestroy may make new objects (a singleton asked for once more); a few rounds catch them.
    for (int round = 0; round < 4 && (active_->RootCount() > 0 || survivors_->RootCount() > 0); ++round) {
        Unload(*active_);
        Unload(*survivors_);
    }
}

}  // namespace engine
