// The player's sound on/off switch: kept in the save, applied through the audio manager, and
// flipped by the M key anywhere in the main scene.
#pragma once

#include "engine/objects/Component.h"

// The saved choice is the one truth: the settings menu's switch shows it, and this component
// applies it when the scene starts. Main thread.
class SoundSwitch final : public engine::Component {
public:
    SoundSwitch() = default;

    static bool IsOn();
    // Saves the choice and silences (or brings back) every sound at once.
    static void Set(bool on);

protected:
    void Awake() override;
    void Update() override;
};
