// A background scene load: its progress, and the activation that the caller may hold back.
#pragma once

#include <string>

namespace engine {

// Progress runs from 0 to 0.9 while the scene is built; with activation held back it rests at 0.9
// until SetAllowActivation(true), then the scene replaces the active one at the end of a frame and
// the load is done with progress 1. Main thread only.
class SceneLoad final {
public:
    explicit SceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& SceneName() const { return sceneName_; }
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    // Done without a scene: the name was not registered or the builder failed.
    bool Failed() const { return failed_; }
    bool AllowActivation() const { return allowActivation_; }
    void SetAllowActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;

    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool allowActivation_ = true;
    bool built_ = false;
};

}  // namespace engine
