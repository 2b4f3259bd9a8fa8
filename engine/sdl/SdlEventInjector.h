// Puts events on SDL's queue as the system would, for checking the event pump without a player.
#pragma once

#include <string>
#include <string_view>

namespace engine::sdl {

class SdlEventInjector final {
public:
    enum class Modifier { None, LeftAlt, RightAlt, LeftControl };

    // A key by SDL's name for it ("F11", "Return", "Keypad Enter"); false for an unknown name.
    static bool PushKeyDown(std::string_view keyName, Modifier modifier, bool repeat = false);
    static void PushFocus(bool gained);
};

}  // namespace engine::sdl
