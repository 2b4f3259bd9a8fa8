// The silent recorder: voices advance on the given clock and every play is written down.
#include "engine/sound/RecorderSoundBackend.h"

#include <cmath>

#include "core/Log.h"
#include "engine/sound/ClipLength.h"

namespace engine::sound {
namespace {

// Imitates playback without a device: LoadClip gives a clip its length, Play puts it on a voice
// and notes the call, and Update alone moves positions on and ends or wraps them. Voices are found
// by number, and an unknown or closed number is ignored, or answered with false or 0.
class RecordedClip final : public SoundClip {
public:
    RecordedClip(std::string name, float length) : SoundClip(std::move(name), length) {}
};

}  // namespace

std::shared_ptr<SoundClip> RecorderSoundBackend::LoadClip(const std::filesystem::path& file,
                                                          std::string name) {
    const auto length = ClipLength(file);
    if (!length) {
        Log::Error("Cannot read sound " + file.string() + ": not a WAV or Ogg Vorbis file");
        return nullptr;
    }
    return std::make_shared<RecordedClip>(std::move(name), *length);
}

int RecorderSoundBackend::OpenVoice() {
    // Numbers only go up, so a closed voice's number is not handed out again.
    const int id = nextVoice_++;
    voices_[id] = Voice{};
    return id;
}

void RecorderSoundBackend::Play(int voice, std::shared_ptr<SoundClip> clip, bool loop, float volume,
                                float start) {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) {
        return;
    }
    // The name is taken before the clip is moved into the voice below. Plays that make no sound,
    // through a null clip or a late start, are noted too.
    history_.push_back({voice, clip ? clip->Name() : std::string(), loop, volume, start});
    // Trimming waits for twice the kept number, so the erase is rare: the 8193rd entry drops the
    // oldest 4097 and leaves 4096.
    if (history_.size() > 2 * KEPT_PLAYS) {
        history_.erase(history_.begin(), history_.end() - static_cast<std::ptrdiff_t>(KEPT_PLAYS));
    }
    it->second = Voice{std::move(clip), false, loop, volume, start};
    Voice& v = it->second;
    // A start at or past the end plays nothing unless looping; a loop started there is wrapped by
    // the next unpaused Update. A playing voice therefore has a clip, which Update relies on.
    v.playing = v.clip != nullptr && (loop || start < v.clip->Length());
}

void RecorderSoundBackend::Stop(int voice) {
    if (const auto it = voices_.find(voice); it != voices_.end()) {
        it->second.playing = false;
        it->second.position = 0.0f;
    }
}

void RecorderSoundBackend::SetVolume(int voice, float volume) {
    if (const auto it = voices_.find(voice); it != voices_.end()) {
        it->second.volume = volume;
    }
}

bool RecorderSoundBackend::IsPlaying(int voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing;
}

float RecorderSoundBackend::Position(int voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing ? it->second.position : 0.0f;
}

float RecorderSoundBackend::Volume(int voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() ? it->second.volume : 0.0f;
}

void RecorderSoundBackend::Update(float dt) {
    if (paused_) {
        return;
    }
    for (auto& [id, v] : voices_) {
        if (!v.playing) {
            continue;
        }
        v.position += dt;
        const float length = v.clip->Length();
        if (v.position < length) {
            continue;
        }
        if (v.loop && length > 0.0f) {
            // The remainder copes with steps longer than the clip: in a 1 second loop, 0.75 plus a
            // step of 2.5 gives 3.25, so 0.25. A loop of zero length is stopped instead, as fmod
            // by zero yields no number.
            v.position = std::fmod(v.position, length);
        } else {
            v.playing = false;
            v.position = 0.0f;
        }
    }
}

}  // namespace engine::sound
