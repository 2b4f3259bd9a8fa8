// The frame clock: scaled and unscaled frame time, game time, frame count and the fixed step.
#pragma once

#include <cstdint>

namespace engine {

// Game time advances by the scaled frame time at the start of each frame and stays put while the
// frame runs. Inside a fixed step DeltaTime() is the fixed step's length.
class Time final {
public:
    static Time& Get();  // the current engine's clock

    float DeltaTime() const {
        return static_cast<float>(inFixedStep_ ? fixedDeltaTime_ * timeScale_ : deltaTime_);
    }
    float UnscaledDeltaTime() const {
        return static_cast<float>(inFixedStep_ ? fixedDeltaTime_ : unscaledDeltaTime_);
    }
    float GameTime() const { return static_cast<float>(gameTime_); }
    double PreciseGameTime() const { return gameTime_; }
    // Unscaled time since the engine started, as the frames have told it.
    float UnscaledTime() const { return static_cast<float>(unscaledTime_); }
    double PreciseUnscaledTime() const { return unscaledTime_; }
    // The frame being run, from 1; 0 before the first frame.
    std::uint64_t FrameCount() const { return frameCount_; }
    // Game time of the latest fixed step (of the one running, inside a fixed step).
    double PreciseFixedTime() const { return fixedTime_; }
    float FixedDeltaTime() const { return static_cast<float>(fixedDeltaTime_); }
    void SetFixedDeltaTime(float seconds);
    float TimeScale() const { return static_cast<float>(timeScale_); }
    void SetTimeScale(float scale);
    bool InFixedStep() const { return inFixedStep_; }

private:
    friend class Engine;

    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double gameTime_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double fixedDeltaTime_ = 0.02;
    double timeScale_ = 1;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
