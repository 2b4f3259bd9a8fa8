// Key and pointer input of the current frame, fed by the platform layer or a test.
#pragma once

#include <array>
#include <mutex>
#include <vector>

#include "engine/platform/InputEvent.h"

namespace engine {

// Events pushed between frames are delivered at the start of the next frame, in push order; the
// "this frame" queries then answer for that frame. Push may be called from any thread.
class Input final {
public:
    static Input& Get();  // the current engine's input

    void Push(const InputEvent& event);

    bool GetKeyDown(Key key) const { return down_[Index(key)]; }  // went down this frame
    bool GetKey(Key key) const { return held_[Index(key)]; }      // held now
    bool GetKeyUp(Key key) const { return up_[Index(key)]; }      // went up this frame

    bool GetPointerDown() const { return pointerDown_; }  // any pointer pressed this frame
    bool GetPointer() const { return pointersHeld_ > 0; }
    bool GetPointerUp() const { return pointerUp_; }
    Vector2 PointerPosition() const { return pointerPosition_; }  // of the latest pointer event

    // This frame's events in order, for the interface's pointer routing.
    const std::vector<InputEvent>& FrameEvents() const { return frameEvents_; }

private:
    friend class Engine;
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    void BeginFrame();

    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    std::mutex mutex_;
    std::vector<InputEvent> queued_;
    std::vector<InputEvent> frameEvents_;
    std::array<bool, kKeys> down_{};
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> up_{};
    bool pointerDown_ = false;
    bool pointerUp_ = false;
    int pointersHeld_ = 0;
    Vector2 pointerPosition_;
};

}  // namespace engine
