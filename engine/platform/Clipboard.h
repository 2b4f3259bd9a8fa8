// The system clipboard as the game uses it: text in, text out.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Reached through Services::GetClipboard(). The engine starts with MemoryClipboard; the game
// binary sets the desktop's (engine/sdl/SdlClipboard.h).
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // False (and logged by the implementation) when the text could not be placed there.
    virtual bool SetText(std::string_view text) = 0;
    virtual std::string GetText() = 0;
};

}  // namespace engine
