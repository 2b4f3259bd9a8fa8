// A tween that records what the core hands it, for frame-by-frame checks of the state machine.
#pragma once

#include <utility>
#include <vector>

#include "tween/TweenAnimBase.h"

class RecordingTween final : public vesk::TweenAnimBase {
public:
    RecordingTween() {
        onStart.Add([this] { ++starts; });
        onComplete.Add([this] { ++completes; });
    }

    bool Reverse() const { return reverseFlag; }
    // The values SetTime received since the last call.
    std::vector<float> TakeTimes() { return std::exchange(times, {}); }

    int starts = 0;
    int completes = 0;

private:
    void SetTime(float normalizedTime) override { times.push_back(normalizedTime); }

    std::vector<float> times;
};
