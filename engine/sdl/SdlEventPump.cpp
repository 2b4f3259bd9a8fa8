// SDL events to engine input events.
#include "engine/sdl/SdlEventPump.h"

#include <SDL.h>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sound/Audio.h"

namespace engine::sdl {
namespace {

// Drains SDL's queue once per call and passes each event on to the input, the screen, the window
// or the sound. Keys without an engine counterpart are still pushed, as Key::Unknown. After the
// queue is empty the screen takes its size from the window's backend, and the window takes its
// sleep timeout from the screen.
Key ToKey(SDL_Keycode k) {
    // SDL's letter keycodes are consecutive, so the distance from SDLK_a carries over: SDLK_c
    // gives Key::A + 2. Key has to keep its letters, digits and function keys in unbroken runs of
    // the same order.
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return Key::Unknown;
    }
}

// F11, or Return (either one) with either Alt held, as desktop games do.
bool TogglesFullScreen(const SDL_Keysym& key) {
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}

}  // namespace

bool SdlEventPump::Poll(SdlWindow& window, Input& input, Screen& screen) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // Only noted here: the events behind it are still handled before false is
                // returned.
                open = false;
                break;
            case SDL_WINDOWEVENT:
                // A game in the background keeps quiet until the player comes back to it.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) sound::Audio::SetPaused(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) sound::Audio::SetPaused(false);
                break;
            case SDL_KEYDOWN:
                // A held key arrives as repeated KEYDOWN events. Dropping the repeats makes a hold
                // one press and keeps a held F11 from switching back and forth.
                if (e.key.repeat) break;
                if (TogglesFullScreen(e.key.keysym)) {
                    screen.SetFullScreen(!window.IsFullScreen());
                    window.SetFullScreen(screen.FullScreen());
                } else {
                    input.Push(InputEvent::KeyDown(ToKey(e.key.keysym.sym)));
                }
                break;
            case SDL_KEYUP:
                input.Push(InputEvent::KeyUp(ToKey(e.key.keysym.sym)));
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL can also report a touch as a mouse event, marked with this id. The finger
                // cases below already push the touch, so it would count twice.
                if (e.button.which != SDL_TOUCH_MOUSEID)
                    input.Push(InputEvent::PointerDown(
                        {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID)
                    input.Push(InputEvent::PointerUp(
                        {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP: {
                const gfx::Size size = window.Backend()->ScreenSize();
                // Finger positions are fractions of the window: 0.5 across a width of 1280 becomes
                // 640.
                const Vector2 p{e.tfinger.x * static_cast<float>(size.width),
                                e.tfinger.y * static_cast<float>(size.height)};
                // Brings SDL's 64-bit finger id down to a small int: 0 becomes 1 and 2003 becomes
                // 4. Down and up of one finger share the id, so they get the same pointer.
                const int id = static_cast<int>(e.tfinger.fingerId % 1000) + 1;
                input.Push(e.type == SDL_FINGERDOWN ? InputEvent::PointerDown(p, id)
                                                    : InputEvent::PointerUp(p, id));
                break;
            }
            default:
                break;
        }
    }
    const gfx::Size size = window.Backend()->ScreenSize();
    screen.SetSize(size.width, size.height);
    window.FollowSleepTimeout(screen.SleepTimeout());
    return open;
}

}  // namespace engine::sdl
