// A provider clock set from outside: each frame by the frame clock (Ads), or by hand (tests).
#pragma once

#include <atomic>

#include "monetisation/AdClock.h"

class ManualAdClock final : public AdClock {
public:
    double Now() const override { return now_.load(); }
    void Set(double seconds) { now_.store(seconds); }
    void Advance(double seconds) { now_.store(now_.load() + seconds); }

private:
    std::atomic<double> now_{0.0};
};
