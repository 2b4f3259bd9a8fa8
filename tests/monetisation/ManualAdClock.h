// A provider clock that tests move by hand, then let the provider's thread catch up.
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
