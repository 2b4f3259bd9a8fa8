// The sound backend in use and the clips loaded through it, by resource name.
#pragma once

#include <memory>
#include <string_view>

#include "engine/sound/SoundBackend.h"

namespace engine::sound {

// Main thread only; the state is the current engine's and goes with it. Until a backend is set a
// silent recorder serves. Setting a backend drops the cached clips, which belonged to the old one.
class Audio final {
public:
    static SoundBackend& Backend();
    static void SetBackend(std::shared_ptr<SoundBackend> backend);

    // Everything that plays holds while the game is in the background (the window lost focus);
    // a backend set meanwhile starts paused.
    static void SetPaused(bool paused);
    static bool Paused();

    // "Sfx/click" is "<resources>/Sfx/click.wav". Loaded once; nothing when missing.
    static std::shared_ptr<SoundClip> LoadClip(std::string_view name);
};

}  // namespace engine::sound
