// The screen as the game sees it: size in pixels, full screen, and the sleep timeout.
#pragma once

#include "engine/objects/Event.h"

namespace engine {

// The platform layer reports the window's size here and follows Changed() for full screen and
// the sleep timeout. Reached through Services::GetScreen().
class Screen final {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    bool FullScreen() const { return fullScreen_; }
    void SetFullScreen(bool fullScreen) {
        if (fullScreen_ == fullScreen) return;
        fullScreen_ = fullScreen;
        changed_.Invoke();
    }

    // Seconds, or kNeverSleep / kSystemSetting.
    int SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int timeout) {
        if (sleepTimeout_ == timeout) return;
        sleepTimeout_ = timeout;
        changed_.Invoke();
    }

    Event<>& Changed() { return changed_; }

private:
    int width_ = 540;  // a portrait phone shape until the window reports
    int height_ = 960;
    bool fullScreen_ = false;
    int sleepTimeout_ = kSystemSetting;
    Event<> changed_;
};

}  // namespace engine
