// A silent sound backend that records what played on which voice, for tests.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/sound/SoundBackend.h"

namespace engine::sound {

// Its clock is the time given to Update(): a clip plays until its length has passed (or until
// stopped, when it loops). Clip lengths come from the files' headers. It is also what plays when
// no sound device opens, for as long as the game runs: so its history keeps only recent plays.
class RecorderSoundBackend final : public SoundBackend {
public:
    // The history holds at least this many of the latest plays, and at most twice as many.
    static constexpr std::size_t KEPT_PLAYS = 4096;

    struct Played {
        int voice = 0;
        std::string clip;  // empty for a play without a clip
        bool loop = false;
        float volume = 1.0f;
        float start = 0.0f;
    };

    RecorderSoundBackend() = default;

    std::shared_ptr<SoundClip> LoadClip(const std::filesystem::path& file,
                                        std::string name) override;
    int OpenVoice() override;
    void CloseVoice(int voice) override { voices_.erase(voice); }
    void Play(int voice, std::shared_ptr<SoundClip> clip, bool loop, float volume,
              float start) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    float Position(int voice) const override;
    void SetListenerVolume(float volume) override { listenerVolume_ = volume; }
    void SetPaused(bool paused) override { paused_ = paused; }
    void Update(float dt) override;

    // Oldest first, since the last clear; past 2 * KEPT_PLAYS all but the latest KEPT_PLAYS go.
    const std::vector<Played>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }
    float Volume(int voice) const;  // the voice's own volume
    float ListenerVolume() const { return listenerVolume_; }
    bool Paused() const { return paused_; }

private:
    struct Voice {
        std::shared_ptr<SoundClip> clip;
        bool playing = false;
        bool loop = false;
        float volume = 1.0f;
        float position = 0.0f;
    };

    std::map<int, Voice> voices_;
    std::vector<Played> history_;
    int nextVoice_ = 1;
    float listenerVolume_ = 1.0f;
    bool paused_ = false;
};

}  // namespace engine::sound
