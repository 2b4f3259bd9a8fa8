// The frame pacer on a fake clock: when it sleeps, how long, and that it never sleeps when the
// display holds the frames.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/loop/FramePacer.h"

namespace {

using namespace std::chrono_literals;
using engine::FramePacer;
using Clock = FramePacer::Clock;

// A clock that moves only when a frame does its work or the pacer sleeps.
class FakeTime {
public:
    FramePacer::Timing Timing() {
        return {[this] { return now_; },
                [this](Clock::time_point at) {
                    ++sleeps_;
                    if (at > now_) now_ = at + overshoot_;
                }};
    }
    void Work(Clock::duration d) { now_ += d; }
    Clock::time_point Now() const { return now_; }
    int Sleeps() const { return sleeps_; }
    void SetOvershoot(Clock::duration d) { overshoot_ = d; }

private:
    Clock::time_point now_{};
    Clock::duration overshoot_{};
    int sleeps_ = 0;
};

// Runs `frames` frames, each taking `work` of the frame's own time before it is shown; returns
// the seconds from the first frame shown to the last.
double RunFrames(FramePacer& pacer, FakeTime& time, int frames, Clock::duration work) {
    time.Work(work);
    pacer.FrameShown();
    const Clock::time_point first = time.Now();
    for (int i = 1; i < frames; ++i) {
        time.Work(work);
        pacer.FrameShown();
    }
    return std::chrono::duration<double>(time.Now() - first).count();
}

TEST(FramePacer, QuickFramesArePacedToTheRefreshWhetherVsyncIsMissingOrIgnored) {
    for (const bool claimed : {false, true}) {
        FakeTime time;
        time.SetOvershoot(300us);  // sleeping a little long must not slow the rate
        FramePacer pacer(60.0, claimed, time.Timing());
        EXPECT_NEAR(RunFrames(pacer, time, 61, 2ms), 1.0, 0.002) << "vsync claimed " << claimed;
    }
}

TEST(FramePacer, FramesHeldByTheDisplayAreNeverSlept) {
    FakeTime time;
    FramePacer pacer(60.0, true, time.Timing());
    // Presenting waits for each refresh: a frame's work plus the wait make a whole interval.
    RunFrames(pacer, time, 120, pacer.Interval());
    EXPECT_EQ(time.Sleeps(), 0);
    // A frame that caught up after a late one is still the display's pace.
    time.Work(2 * pacer.Interval());
    pacer.FrameShown();
    time.Work(pacer.Interval() * 6 / 10);
    pacer.FrameShown();
    EXPECT_EQ(time.Sleeps(), 0);
}

TEST(FramePacer, ALateFrameIsNotMadeUpForWithARushOfFrames) {
    FakeTime time;
    FramePacer pacer(60.0, false, time.Timing());
    RunFrames(pacer, time, 10, 1ms);
    time.Work(200ms);  // a stall
    pacer.FrameShown();
    const Clock::time_point afterStall = time.Now();
    time.Work(1ms);
    pacer.FrameShown();
    EXPECT_GE(time.Now() - afterStall, pacer.Interval());
}

TEST(FramePacer, TheIntervalFollowsTheDisplayAndFallsBackToSixtyHertz) {
    struct Case {
        double hz;
        double expectedHz;
    };
    for (const Case c : {Case{60, 60}, Case{144, 144}, Case{75, 75}, Case{0, 60}, Case{-1, 60},
                         Case{1, 60}, Case{100000, 60}}) {
        FakeTime time;
        const FramePacer pacer(c.hz, false, time.Timing());
        EXPECT_NEAR(std::chrono::duration<double>(pacer.Interval()).count(), 1.0 / c.expectedHz,
                    1e-9)
            << c.hz;
    }
}

}  // namespace
