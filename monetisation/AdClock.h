// The time the advert provider schedules its loads and notifications by, in seconds.
#pragma once

// Read from the provider's own thread as well as the main thread, so Now() must be thread-safe.
class AdClock {
public:
    virtual ~AdClock() = default;
    virtual double Now() const = 0;
};
