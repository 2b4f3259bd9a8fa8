// The sound backend that plays through SDL2_mixer, one mixer channel per voice.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/sound/SoundBackend.h"

struct Mix_Chunk;

namespace engine::sdl {

class SdlMixerBackend final : public sound::SoundBackend {
public:
    // Opens the audio device; nothing, with a log line, when there is none.
    static std::shared_ptr<SdlMixerBackend> Create();
    SdlMixerBackend() = default;
    ~SdlMixerBackend() override;

    std::shared_ptr<sound::SoundClip> LoadClip(const std::filesystem::path& file,
                                               std::string name) override;
    int OpenVoice() override;
    void CloseVoice(int voice) override;
    void Play(int voice, std::shared_ptr<sound::SoundClip> clip, bool loop, float volume,
              float start) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    float Position(int voice) const override;
    void SetListenerVolume(float volume) override;
    void SetPaused(bool paused) override;

private:
    struct Voice {
        int channel = 0;
        std::shared_ptr<sound::SoundClip> clip;  // keeps the samples alive while they play
        Mix_Chunk* part = nullptr;               // the clip from its start position on
        bool loop = false;
        float volume = 1.0f;
        float start = 0.0f;
        std::uint64_t startTicks = 0;
    };

    void Release(Voice& voice);
    void ApplyVolume(const Voice& voice) const;

    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
    float listenerVolume_ = 1.0f;
    bool paused_ = false;
    std::uint64_t pausedTicks_ = 0;  // when the pause began
};

}  // namespace engine::sdl
