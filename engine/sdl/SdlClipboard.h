// The desktop clipboard through SDL, the clipboard service the game binary sets.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Clipboard.h"

namespace engine::sdl {

// Needs SDL's video subsystem, which it starts on first use; SetText is false (logged) when it
// cannot, GetText empty.
class SdlClipboard final : public Clipboard {
public:
    bool SetText(std::string_view text) override;
    std::string GetText() override;
};

}  // namespace engine::sdl
