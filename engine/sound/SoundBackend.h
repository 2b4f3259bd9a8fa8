// The sound interface the engine's sources call: clips, and voices that play one clip each.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/sound/SoundClip.h"

namespace engine::sound {

// One implementation plays through an SDL audio device, another records what would have played and
// stays silent. Main thread only. A voice is the player behind one sound source: a new Play on it
// cuts off what it was playing.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    SoundBackend(const SoundBackend&) = delete;
    SoundBackend& operator=(const SoundBackend&) = delete;

    // Nothing, with a log line, when the file cannot be read.
    virtual std::shared_ptr<SoundClip> LoadClip(const std::filesystem::path& file,
                                                std::string name) = 0;

    virtual int OpenVoice() = 0;
    virtual void CloseVoice(int voice) = 0;
    // Plays from `start` seconds into the clip; a null clip plays nothing (silence).
    virtual void Play(int voice, std::shared_ptr<SoundClip> clip, bool loop, float volume,
                      float start) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;  // 0 to 1, times the listener's volume
    virtual bool IsPlaying(int voice) const = 0;
    virtual float Position(int voice) const = 0;  // seconds into the clip; 0 when stopped

    // The listening point: the volume everything is heard at.
    virtual void SetListenerVolume(float volume) = 0;

    // Paused, every voice holds its place (and a new play starts held) until resumed.
    virtual void SetPaused(bool paused) = 0;

    // Called once a frame with the frame's real time step; the recorder's clock runs on it.
    virtual void Update(float) {}

protected:
    SoundBackend() = default;
};

}  // namespace engine::sound
