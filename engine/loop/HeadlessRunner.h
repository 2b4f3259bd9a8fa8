// Steps the frame loop with a fixed time step and injects input: the harness of every engine-level
// test.
#pragma once

#include <functional>

#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"  // what every test then builds
#include "engine/platform/InputEvent.h"

namespace engine {

// Owns an engine with no window and no drawing backend; systems added to the Render phase still
// run. Everything the engine holds (services, drawing and sound state, registries, single
// instances) starts afresh with each runner and goes with it. Frame k runs at game time k times
// the frame step, so waits can be tested exactly.
class HeadlessRunner final {
public:
    explicit HeadlessRunner(float frameSeconds = 1.0f / 60.0f);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    Engine& GetEngine() { return engine_; }
    float FrameSeconds() const { return frameSeconds_; }
    void SetFrameSeconds(float seconds) { frameSeconds_ = seconds; }

    void Step(int frames = 1);
    // Whole frames until at least `seconds` of real time have passed.
    void StepSeconds(double seconds);
    // Steps until done() holds after a frame, at most maxFrames; returns whether it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);

    // Queued for the next frame.
    void KeyDown(Key key) { engine_.GetInput().Push(InputEvent::KeyDown(key)); }
    void KeyUp(Key key) { engine_.GetInput().Push(InputEvent::KeyUp(key)); }
    void PointerDown(Vector2 pixel, int pointerId = 0) {
        engine_.GetInput().Push(InputEvent::PointerDown(pixel, pointerId));
    }
    void PointerUp(Vector2 pixel, int pointerId = 0) {
        engine_.GetInput().Push(InputEvent::PointerUp(pixel, pointerId));
    }
    // Down in the next frame (which this runs), up in the frame after (queued, not run).
    void PressKey(Key key);
    void Tap(Vector2 pixel, int pointerId = 0);

private:
    Engine engine_;
    float frameSeconds_;
};

}  // namespace engine
