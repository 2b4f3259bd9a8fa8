// Clipboard access through SDL's video subsystem.
#include "engine/sdl/SdlClipboard.h"

#include <SDL.h>

#include "core/Log.h"

namespace engine::sdl {
namespace {

bool VideoStarted() {
    // Kept for the process: the clipboard may be read after the window has gone.
    static const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return started;
}

}  // namespace

bool SdlClipboard::SetText(std::string_view text) {
    if (!VideoStarted() || SDL_SetClipboardText(std::string(text).c_str()) != 0) {
        Log::Error(std::string("Cannot copy to the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::string SdlClipboard::GetText() {
    if (!VideoStarted()) {
        return {};
    }
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

}  // namespace engine::sdl
