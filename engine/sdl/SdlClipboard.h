// The desktop clipboard through SDL (the share button copies its text there).
#pragma once

#include <string>
#include <string_view>

namespace engine::sdl {

// Needs SDL's video subsystem, which it starts on first use; false (logged) when it cannot.
bool SetClipboardText(std::string_view text);
std::string GetClipboardText();

}  // namespace engine::sdl
