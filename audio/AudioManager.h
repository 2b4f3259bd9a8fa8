// Plays the game's sounds by name on groups: one source per group, so a group plays one sound at a
// time.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/objects/Handle.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/SoundClip.h"
#include "util/SingletonComponent.h"

// Main thread. Clips load from the packaged "Sfx/" and "Music/" resources on first use and stay.
// A group that has once played music is a music group for good and refuses effects.
class AudioManager final : public SingletonComponent<AudioManager> {
public:
    static constexpr const char* defaultMusicGroup = "music";
    static constexpr const char* defaultSfxGroup = "sfx";

    struct GroupInfo {
        engine::Handle<engine::AudioSource> audioSource;  // on the manager's own object
        float volume = 1.0f;
    };

    AudioManager() = default;

    // A sound still playing on the same group stops; other groups play on.
    void PlaySfx(const std::string& name, const std::string& group = defaultSfxGroup);
    // Loops; the same music again only moves back to startTime, without a restart.
    void PlayMusic(const std::string& name, float startTime = 0.0f,
                   const std::string& group = defaultMusicGroup);
    void StopMusic(const std::string& group = defaultMusicGroup);
    // Only for a group that exists: the volume is not remembered for one made later.
    void SetGroupVolume(float volume, const std::string& group);
    void UpdateVolumes();
    // (musicVolume for a music group, else sfxVolume) times the group's own volume; nothing at
    // all while the sound is switched off.
    void UpdateVolume(const std::string& group, engine::AudioSource& audioSource);
    GroupInfo& GetGroup(const std::string& name);  // made on first use
    // Nothing when the resource is missing, which is logged once per name.
    std::shared_ptr<engine::sound::SoundClip> GetSfx(const std::string& name);
    std::shared_ptr<engine::sound::SoundClip> GetMusic(const std::string& name);

    // The player's sound switch: off, every group plays on in silence, so that music and the
    // sound under way carry on from where they are when it comes back on.
    bool SoundOn() const { return soundOn; }
    void SetSoundOn(bool on);

    float musicVolume = 1.0f;
    float sfxVolume = 1.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using ClipMap = std::map<std::string, std::shared_ptr<engine::sound::SoundClip>>;
    static std::shared_ptr<engine::sound::SoundClip> Lookup(ClipMap& map, const std::string& folder,
                                                            const std::string& name,
                                                            const char* missing);

    engine::Handle<engine::AudioListener> _audioListener;
    std::map<std::string, GroupInfo> _audioSourceGroups;
    ClipMap sfxMap;
    ClipMap musicMap;
    std::set<std::string> musicGroups;
    bool soundOn = true;
};
