// One key or pointer event as the platform (or a test) hands it to the engine.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/platform/Key.h"

namespace engine {

// Mouse buttons and touches alike are pointers: a press, a release, a move, in screen pixels
// with the origin at the top left. pointerId tells touches apart (the mouse is 0).
struct InputEvent {
    enum class Type { KeyDown, KeyUp, PointerDown, PointerUp, PointerMove };

    static InputEvent KeyDown(Key key) { return {Type::KeyDown, key, {}, 0}; }
    static InputEvent KeyUp(Key key) { return {Type::KeyUp, key, {}, 0}; }
    static InputEvent PointerDown(Vector2 pixel, int pointerId = 0) {
        return {Type::PointerDown, Key::Unknown, pixel, pointerId};
    }
    static InputEvent PointerUp(Vector2 pixel, int pointerId = 0) {
        return {Type::PointerUp, Key::Unknown, pixel, pointerId};
    }
    static InputEvent PointerMove(Vector2 pixel, int pointerId = 0) {
        return {Type::PointerMove, Key::Unknown, pixel, pointerId};
    }

    Type type = Type::KeyDown;
    Key key = Key::Unknown;
    Vector2 position;
    int pointerId = 0;
};

}  // namespace engine
