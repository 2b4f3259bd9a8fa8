// Groups, their sources and volumes, and the clip caches of the audio manager.
#include "audio/AudioManager.h"

#include "core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/sound/Audio.h"

// Maps group names to audio sources on the manager's own object and feeds them clips from two
// caches. A play call finds or makes its group through GetGroup and its clip through Lookup, then
// restarts the source if needed. Each volume comes from UpdateVolume, which reads the shared
// switch, the two master volumes and membership of musicGroups, so those must be up to date before
// it runs.
void AudioManager::Awake() {
    _audioListener = GetGameObject().AddComponent<engine::AudioListener>();
    UpdateVolumes();
}

void AudioManager::OnDestroy() {
    SingletonComponent<AudioManager>::OnDestroy();
}

AudioManager::GroupInfo& AudioManager::GetGroup(const std::string& name) {
    auto it = _audioSourceGroups.find(name);
    if (it == _audioSourceGroups.end()) {
        engine::AudioSource* source = GetGameObject().AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        // The group has to be in the map before UpdateVolume looks it up. The returned reference
        // stays valid as more groups are added, since std::map doesn't move its elements.
        it = _audioSourceGroups.emplace(name, GroupInfo{source, 1.0f}).first;
        UpdateVolume(name, *source);
    }
    return it->second;
}

void AudioManager::UpdateVolume(const std::string& group, engine::AudioSource& audioSource) {
    const auto it = _audioSourceGroups.find(group);
    const float groupVolume = it == _audioSourceGroups.end() ? 1.0f : it->second.volume;
    const float on = soundOn ? 1.0f : 0.0f;
    // With sfxVolume 0.5 and a group volume of 0.4 an effects group gets 0.2, and 0 while the
    // sound is off.
    audioSource.SetVolume((musicGroups.contains(group) ? musicVolume : sfxVolume) * groupVolume *
                          on);
}

void AudioManager::SetSoundOn(bool on) {
    soundOn = on;
    UpdateVolumes();
}

// The public musicVolume and sfxVolume are plain fields: a new value reaches existing sources only
// once this runs.
void AudioManager::UpdateVolumes() {
    for (auto& [name, group] : _audioSourceGroups)
        if (group.audioSource) UpdateVolume(name, *group.audioSource);
}

void AudioManager::SetGroupVolume(float volume, const std::string& group) {
    const auto it = _audioSourceGroups.find(group);
    if (it == _audioSourceGroups.end()) return;
    it->second.volume = volume;
    if (it->second.audioSource) UpdateVolume(group, *it->second.audioSource);
}

std::shared_ptr<engine::sound::SoundClip> AudioManager::Lookup(ClipMap& map,
                                                               const std::string& folder,
                                                               const std::string& name,
                                                               const char* missing) {
    auto it = map.find(name);
    if (it == map.end()) {
        // A failed load is stored as a null clip too, so a missing name is neither loaded nor
        // logged again.
        it = map.emplace(name, engine::sound::Audio::LoadClip(folder + name)).first;
        if (!it->second) Log::Warning(missing + Log::Excerpt(name));
    }
    return it->second;
}

std::shared_ptr<engine::sound::SoundClip> AudioManager::GetSfx(const std::string& name) {
    return Lookup(sfxMap, "Sfx/", name, "sfx not found: ");
}

std::shared_ptr<engine::sound::SoundClip> AudioManager::GetMusic(const std::string& name) {
    return Lookup(musicMap, "Music/", name, "music not found: ");
}

void AudioManager::PlaySfx(const std::string& name, const std::string& group) {
    // Checked before GetGroup, so a refused effect creates no source.
    if (musicGroups.contains(group)) {
        Log::Info(group + " is a music group");
        return;
    }
    engine::AudioSource* source = GetGroup(group).audioSource.Get();
    if (!source) return;
    source->clip = GetSfx(name);
    source->Stop();  // from the beginning, even if a play position was left set
    source->Play();
}

void AudioManager::PlayMusic(const std::string& name, float startTime, const std::string& group) {
    // The group joins musicGroups before GetGroup can make it, so a new source starts at the music
    // volume. insert() reports false for a group already there, hence the negation.
    const bool wasMusic = !musicGroups.insert(group).second;
    const std::shared_ptr<engine::sound::SoundClip> clip = GetMusic(name);
    engine::AudioSource* source = GetGroup(group).audioSource.Get();
    if (!source) return;
    if (!wasMusic) UpdateVolume(group, *source);  // it counts as music from now on
    source->loop = true;
    source->SetTime(startTime);
    // Comparing pointers is enough to recognise the same music, because Lookup hands out one
    // cached clip per name.
    if (!source->IsPlaying() || source->clip != clip) {
        source->Stop();
        source->clip = clip;
        // Set again because Stop() puts the position back to the beginning.
        source->SetTime(startTime);
        source->Play();
    }
}

void AudioManager::StopMusic(const std::string& group) {
    if (engine::AudioSource* source = GetGroup(group).audioSource.Get()) source->Stop();
}
