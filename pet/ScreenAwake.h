// Keeps the screen on while held: sets the never-sleep timeout and puts back what it replaced.
#pragma once

#include "engine/platform/Screen.h"
#include "engine/platform/Services.h"

// Restored by Restore() or, at the latest, when it goes: a routine stopped where it stands
// destroys its locals, so every way out of the routine puts the setting back exactly once.
class ScreenAwake final {
public:
    ScreenAwake() : previous_(engine::Services::GetScreen().SleepTimeout()) {
        engine::Services::GetScreen().SetSleepTimeout(engine::Screen::kNeverSleep);
    }
    ~ScreenAwake() { Restore(); }
    ScreenAwake(const ScreenAwake&) = delete;
    ScreenAwake& operator=(const ScreenAwake&) = delete;

    void Restore() {
        if (restored_) return;
        restored_ = true;
        engine::Services::GetScreen().SetSleepTimeout(previous_);
    }

private:
    int previous_;
    bool restored_ = false;
};
