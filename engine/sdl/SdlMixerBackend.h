// The sound backend that mixes its voices itself on one SDL audio device.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/sound/SoundBackend.h"

namespace engine::sdl {

// The game's sounds are plain WAV files, so SDL decodes them and this adds them up: no mixing
// library, and none of the decoders such a library would link into every start.
class SdlMixerBackend final : public sound::SoundBackend {
public:
    // Opens the audio device; nothing, with a log line, when there is none.
    static std::shared_ptr<SdlMixerBackend> Create();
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
        std::shared_ptr<sound::SoundClip> clip;  // null when silent
        std::size_t cursor = 0;                  // the next sample frame to play
        std::size_t loopFrom = 0;                // a loop started part-way loops from there
        bool loop = false;
        float volume = 1.0f;
        float start = 0.0f;
        std::uint64_t startTicks = 0;
    };

    SdlMixerBackend(std::uint32_t device, int frequency);
    static void Fill(void* backend, std::uint8_t* stream, int bytes);
    void Mix(std::int16_t* out, std::size_t frames);

    // Held while the main thread changes what the device's thread reads.
    class Lock;

    std::uint32_t device_;  // SDL's audio device id
    int frequency_;
    std::map<int, Voice> voices_;
    std::vector<float> mix_;  // one frame's worth of stereo sums, reused by the device's thread
    int nextVoice_ = 1;
    float listenerVolume_ = 1.0f;
    bool paused_ = false;
    std::uint64_t pausedTicks_ = 0;  // when the pause began
};

}  // namespace engine::sdl
