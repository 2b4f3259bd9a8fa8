// Key and focus events made the way SDL's own video driver makes them.
#include "engine/sdl/SdlEventInjector.h"

#include <SDL.h>

namespace engine::sdl {
namespace {

// Builds SDL events by hand and queues them, so that SdlEventPump::Poll meets them among the real
// ones. Fields not set here stay zero, so a pushed key carries no scancode and no window id.
Uint16 ModifierBits(SdlEventInjector::Modifier modifier) {
    switch (modifier) {
        case SdlEventInjector::Modifier::LeftAlt:
            return KMOD_LALT;
        case SdlEventInjector::Modifier::RightAlt:
            return KMOD_RALT;
        case SdlEventInjector::Modifier::LeftControl:
            return KMOD_LCTRL;
        case SdlEventInjector::Modifier::None:
            break;
    }
    return KMOD_NONE;
}

}  // namespace

bool SdlEventInjector::PushKeyDown(std::string_view keyName, Modifier modifier, bool repeat) {
    const SDL_Keycode sym = SDL_GetKeyFromName(std::string(keyName).c_str());
    if (sym == SDLK_UNKNOWN) return false;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = ModifierBits(modifier);
    e.key.repeat = repeat ? 1 : 0;
    // SDL_PushEvent returns 1 for a queued event, 0 for one that an event filter dropped and a
    // negative number on error.
    return SDL_PushEvent(&e) == 1;
}

void SdlEventInjector::PushFocus(bool gained) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
}

}  // namespace engine::sdl
