// Saving and applying the sound switch, and its key.
#include "play/SoundSwitch.h"

#include "audio/AudioManager.h"
#include "engine/platform/Input.h"
#include "engine/platform/Key.h"
#include "play/GameSave.h"

// Keeps the sound choice in the save and passes it to the audio manager, if there is one, at
// startup and on each change.
bool SoundSwitch::IsOn() {
    return GameSave::Instance().data.soundOn;
}

void SoundSwitch::Set(bool on) {
    GameSave& save = GameSave::Instance();
    save.data.soundOn = on;
    save.Save();
    // Without an audio manager the choice is still saved.
    if (AudioManager* audio = AudioManager::Instance()) audio->SetSoundOn(on);
}

void SoundSwitch::Awake() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetSoundOn(IsOn());
}

void SoundSwitch::Update() {
    if (engine::Input::Get().GetKeyDown(engine::Key::M)) Set(!IsOn());
}
