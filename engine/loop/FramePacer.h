// Holds a window's frames to the display's refresh, so the game does not spin a core between
// frames.
#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Called once a frame, after the frame was presented. When presenting waits for the display
// (vertical sync that is honoured), frames already come at the refresh and nothing sleeps. When it
// does not — no vertical sync, or one the driver claims and ignores (Xvfb, software renderers, a
// hidden window) — the pacer sleeps to the next frame time, measured from real frame intervals.
class FramePacer final {
public:
    using Clock = std::chrono::steady_clock;
    // Where time comes from; tests give a fake clock whose sleep only moves it.
    struct Timing {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };
    static Timing RealTiming();

    // The rate displays report when they report none, or nonsense.
    static constexpr double kDefaultRefreshHz = 60.0;

    // `refreshHz` as the display reports it (0 when unknown); `presentWaits`: the renderer claims
    // vertical sync.
    FramePacer(double refreshHz, bool presentWaits, Timing timing = RealTiming());

    void FrameShown();

    Clock::duration Interval() const { return interval_; }

private:
    Timing timing_;
    Clock::duration interval_;
    bool presentWaits_;
    bool started_ = false;
    Clock::time_point last_;  // when the previous frame was shown (after any sleep)
    Clock::time_point next_;  // when the next frame is due
};

}  // namespace engine
