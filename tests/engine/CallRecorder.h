// Test helper: a component that writes every life-cycle call it receives into a shared list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"

namespace enginetest {

using Calls = std::vector<std::string>;

// Entries have the form tag.Call, such as "o.Update", so one list shared by several recorders
// shows the order of calls across objects.
class Recorder final : public engine::Component {
public:
    // An empty tag falls back to Name(), read once here, so a later rename doesn't show in the
    // list.
    explicit Recorder(Calls& calls, std::string tag = "")
        : calls_(calls), tag_(tag.empty() ? Name() : tag) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    // The call is noted before the hook runs, so whatever the hook causes is listed after it.
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::function<void(Recorder&)> onUpdate;

private:
    void Note(const char* what) { calls_.push_back(tag_ + "." + what); }

    // A reference: the list must outlive the component, including the calls made during teardown.
    Calls& calls_;
    std::string tag_;
};

}  // namespace enginetest
