// The headless frame stepper.
#include "engine/loop/HeadlessRunner.h"

namespace engine {

HeadlessRunner::HeadlessRunner(float frameSeconds) : frameSeconds_(frameSeconds) {}

HeadlessRunner::~HeadlessRunner() = default;

void HeadlessRunner::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Step(frameSeconds_);
}

void HeadlessRunner::StepSeconds(double seconds) {
    // The 1e-9 slack keeps a sum that rounds just short of the target from costing one more frame;
    // zero seconds run none.
    const double end = engine_.GetTime().PreciseUnscaledTime() + seconds - 1e-9;
    while (engine_.GetTime().PreciseUnscaledTime() < end) engine_.Step(frameSeconds_);
}

bool HeadlessRunner::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        engine_.Step(frameSeconds_);
        // Asked only after a frame, so a condition that already holds still costs one.
        if (done()) return true;
    }
    return false;
}

void HeadlessRunner::PressKey(Key key) {
    KeyDown(key);
    // Without this step, press and release would be queued for the same frame.
    Step();
    KeyUp(key);
}

void HeadlessRunner::Tap(Vector2 pixel, int pointerId) {
    PointerDown(pixel, pointerId);
    Step();
    PointerUp(pixel, pointerId);
}

}  // namespace engine
