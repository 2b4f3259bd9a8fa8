// Taps an interface element where a player's finger would: the centre of its rectangle on the
// screen.
#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/routines/Task.h"

namespace engine {
class GameObject;
}

class PlayerTap final {
public:
    PlayerTap() = delete;

    // The element's centre in window pixels, as its canvas lays it out on the screen camera now;
    // nothing when it is not on a shown canvas.
    static std::optional<engine::Vector2> ScreenPoint(const engine::GameObject& element);
    // Queues a press at that point for the next frame and its release for the one after, through
    // the same input and pointer routing as the window's. False, queuing nothing, when off screen.
    static engine::Task<bool> Tap(const engine::GameObject& element);
};
