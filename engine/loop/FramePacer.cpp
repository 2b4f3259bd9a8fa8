// Sleeping out what is left of each refresh interval when presenting did not wait for it.
#include "engine/loop/FramePacer.h"

#include <thread>

namespace engine {

namespace {

// Rates outside this band are a driver's placeholder, not a display.
constexpr double kLowestRefreshHz = 24.0;
constexpr double kHighestRefreshHz = 500.0;

}  // namespace

FramePacer::Timing FramePacer::RealTiming() {
    return {[] { return Clock::now(); },
            [](Clock::time_point at) { std::this_thread::sleep_until(at); }};
}

FramePacer::FramePacer(double refreshHz, bool presentWaits, Timing timing)
    : timing_(std::move(timing)),
      interval_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
          1.0 / (refreshHz >= kLowestRefreshHz && refreshHz <= kHighestRefreshHz
                     ? refreshHz
                     : kDefaultRefreshHz)))),
      presentWaits_(presentWaits) {}

void FramePacer::FrameShown() {
    Clock::time_point now = timing_.now();
    if (!started_) {
        started_ = true;
        last_ = now;
        next_ = now + interval_;
        return;
    }
    // A present that waited for the display took the frame to at least half an interval; a frame
    // far quicker than that was not held, whatever the renderer claims. Half, so that a frame
    // catching up after a late one is not mistaken for a free-running one.
    const bool heldByDisplay = presentWaits_ && now - last_ >= interval_ / 2;
    if (!heldByDisplay && now < next_) {
        timing_.sleepUntil(next_);
        now = timing_.now();
        // Keep to the grid of frame times, so sleeping a little long does not slow the rate.
        next_ += interval_;
        if (next_ <= now) next_ = now + interval_;
    } else {
        // Late, or paced by the display: the next frame is due one interval from this one.
        next_ = now + interval_;
    }
    last_ = now;
}

}  // namespace engine
