// Playing a sound effect by name on a group from the game's screens, buttons and views.
#pragma once

#include "audio/AudioManager.h"

// The audio manager may be gone at the very end of a scene; a sound then simply does not play.
inline void PlaySfx(const char* name, const char* group) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx(name, group);
}
