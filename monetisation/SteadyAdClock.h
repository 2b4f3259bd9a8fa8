// Real elapsed time for the advert provider, as a phone's SDK sees it.
#pragma once

#include <chrono>

#include "monetisation/AdClock.h"

class SteadyAdClock final : public AdClock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
