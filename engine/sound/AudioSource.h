// A sound source on a scene object: one clip at a time, play, stop, loop, volume and position.
#pragma once

#include <memory>

#include "engine/objects/Component.h"
#include "engine/sound/SoundClip.h"

namespace engine {

// Plays through the current sound backend on a voice of its own, so a new Play cuts off only
// this source's sound. Stops when disabled or destroyed.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<sound::SoundClip> clip;
    bool loop = false;
    bool playOnAwake = false;

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    void Play();  // from the play position set with SetTime, else from the start
    void Stop();
    bool IsPlaying() const;
    float Time() const;  // seconds into the clip
    void SetTime(float seconds);

protected:
    void Awake() override;
    void OnDisable() override { Stop(); }

private:
    int voice_;
    float volume_ = 1.0f;
    float startAt_ = 0.0f;
};

// The listening point: the volume at which every source is heard.
class AudioListener final : public Component {
public:
    AudioListener() = default;
    static void SetVolume(float volume);
};

}  // namespace engine
