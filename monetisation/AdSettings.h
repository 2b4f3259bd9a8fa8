// What the game and its tests set about adverts: unit identifiers, the local provider's timings.
#pragma once

#include <string>

struct AdSettings final {
    // Switched off, no banner shows and a rewarded video grants its reward at once, unwatched.
    bool enabled = true;

    std::string bannerAdUnitId = "house-banner";
    std::string rewardedAdUnitId = "house-rewarded";
    // The identifiers the provider publishes for testing: always filled, never paid.
    std::string testBannerAdUnitId = "local-test-banner";
    std::string testRewardedAdUnitId = "local-test-rewarded";

    // The local provider counts the frame clock's time instead of real time, with no thread of
    // its own: for runs that step their frames (pictures, headless runs), so that what shows
    // after N frames is the same however fast the machine makes them.
    bool onFrameClock = false;

    // Timings of the local provider, in seconds.
    double initialisationDelay = 0.5;
    double bannerLoadLatency = 0.3;
    double rewardedLoadLatency = 1.5;
    bool rewardedFill = true;  // false: every rewarded load fails, as with no network
    double videoLength = 5.0;  // the full-screen video's countdown
};
