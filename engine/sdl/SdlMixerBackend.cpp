// Playing WAV clips on one SDL audio device: each voice adds its samples into the device's buffer.
#include "engine/sdl/SdlMixerBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/Log.h"

namespace engine::sdl {
namespace {

// Mixes sound clips in software for one SDL device. LoadClip converts a file to a PcmClip in the
// device's format, Play attaches it to a voice, and SDL calls Fill on its own thread, where Mix
// adds up the voices and advances their cursors. The main side and that thread share the voices
// and the listener volume, so both are touched only under the device's lock. Position does not use
// the cursor but a millisecond clock, which SetPaused corrects for the time spent paused.
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr Uint16 kBufferFrames = 1024;

// Interleaved stereo 16-bit samples at the device's rate, the one form the mixer adds up.
class PcmClip final : public sound::SoundClip {
public:
    // The length counts frames, not samples: 88200 samples are 44100 stereo frames, which last 1 s
    // at 44100 Hz.
    PcmClip(std::string name, int frequency, std::vector<Sint16> samples)
        : SoundClip(std::move(name),
                    static_cast<float>(samples.size() / kChannels) / static_cast<float>(frequency)),
          samples_(std::move(samples)) {}
    const std::vector<Sint16>& Samples() const { return samples_; }
    std::size_t Frames() const { return samples_.size() / kChannels; }

private:
    std::vector<Sint16> samples_;
};

// The file's samples converted to the mixer's form, or nothing with SDL's reason.
std::optional<std::vector<Sint16>> ReadWav(const std::filesystem::path& file, int frequency) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &data, &length)) return std::nullopt;
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, kChannels,
                          frequency) < 0) {
        SDL_FreeWAV(data);
        return std::nullopt;
    }
    // SDL converts in place, and the data may grow on the way, so the buffer has len_mult times
    // the file's length. Mono to stereo, for one, doubles it.
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) *
                             static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(bytes.data(), data, length);
    SDL_FreeWAV(data);
    std::size_t converted = length;
    if (cvt.needed) {
        cvt.buf = bytes.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
        converted = static_cast<std::size_t>(cvt.len_cvt);
    }
    // Rounds down to whole stereo frames: 10 bytes are 5 samples, of which 4 are kept. Mix can
    // then read both channels of any frame below Frames().
    std::vector<Sint16> samples(converted / sizeof(Sint16) / kChannels * kChannels);
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(Sint16));
    return samples;
}

}  // namespace

// Holds the device's lock for a scope. SDL takes the same lock around the callback, so Mix cannot
// run while one of these exists; keep the scope short, since the device waits for it.
class SdlMixerBackend::Lock final {
public:
    explicit Lock(std::uint32_t device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~Lock() { SDL_UnlockAudioDevice(device_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    std::uint32_t device_;
};

std::shared_ptr<SdlMixerBackend> SdlMixerBackend::Create() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("Cannot start sound: ") + SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlMixerBackend::Fill;
    // The backend is made before the device can call it: the callback waits for the unpause.
    std::shared_ptr<SdlMixerBackend> backend(new SdlMixerBackend(0, kFrequency));
    // The device keeps this plain pointer, so it has to be closed before the backend goes, which
    // the destructor sees to.
    wanted.userdata = backend.get();
    // No changes allowed: SDL converts to whatever the device really plays.
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (backend->device_ == 0) {
        Log::Error(std::string("Cannot open the sound device: ") + SDL_GetError());
        // device_ is 0 here, so the destructor does nothing and the subsystem is shut down by hand
        // on the next line.
        backend.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens a device paused; from here on Fill can run at any moment.
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlMixerBackend::SdlMixerBackend(std::uint32_t device, int frequency)
    : device_(device), frequency_(frequency) {}

SdlMixerBackend::~SdlMixerBackend() {
    if (device_ == 0) return;       // never opened: Create gave up
    SDL_CloseAudioDevice(device_);  // waits for the device's thread to leave the mixer
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::Fill(void* backend, std::uint8_t* stream, int bytes) {
    static_cast<SdlMixerBackend*>(backend)->Mix(
        reinterpret_cast<std::int16_t*>(stream),
        static_cast<std::size_t>(bytes) / (sizeof(Sint16) * kChannels));
}

// On the device's thread, which SDL runs under the device's lock.
void SdlMixerBackend::Mix(std::int16_t* out, std::size_t frames) {
    // Voices are added up as floats, so that a sum beyond 16 bits survives until the clamp at the
    // end.
    mix_.assign(frames * kChannels, 0.0f);
    for (auto& [id, voice] : voices_) {
        if (!voice.clip) continue;
        // The cast is unchecked: every clip given to Play has to come from LoadClip.
        const auto& clip = static_cast<const PcmClip&>(*voice.clip);
        const std::vector<Sint16>& samples = clip.Samples();
        const float gain = std::clamp(voice.volume * listenerVolume_, 0.0f, 1.0f);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            // Checked before each read. A looping voice goes back to loopFrom, which Play keeps
            // inside the clip, so the read below stays in range.
            if (voice.cursor >= clip.Frames()) {
                if (!voice.loop) break;
                voice.cursor = voice.loopFrom;
            }
            for (int c = 0; c < kChannels; ++c)
                mix_[frame * kChannels + c] += gain * samples[voice.cursor * kChannels + c];
            ++voice.cursor;
        }
        // A clip played to its end falls silent; its voice no longer plays.
        if (!voice.loop && voice.cursor >= clip.Frames()) voice.clip.reset();
    }
    // Two voices at 30000 and 10000 sum to 40000, which is held at 32767; without the clamp the
    // cast would wrap it to a negative sample.
    for (std::size_t i = 0; i < mix_.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(std::lround(mix_[i]), -32768L, 32767L));
}

std::shared_ptr<sound::SoundClip> SdlMixerBackend::LoadClip(const std::filesystem::path& file,
                                                            std::string name) {
    std::optional<std::vector<Sint16>> samples = ReadWav(file, frequency_);
    if (!samples) {
        Log::Error("Cannot read sound " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    return std::make_shared<PcmClip>(std::move(name), frequency_, std::move(*samples));
}

int SdlMixerBackend::OpenVoice() {
    // The counter needs no lock because the device's thread does not use it. Ids are not handed
    // out again after CloseVoice.
    const int id = nextVoice_++;
    const Lock lock(device_);
    voices_[id] = Voice{};
    return id;
}

void SdlMixerBackend::CloseVoice(int voice) {
    const Lock lock(device_);
    voices_.erase(voice);
}

void SdlMixerBackend::Play(int id, std::shared_ptr<sound::SoundClip> clip, bool loop, float volume,
                           float start) {
    const Lock lock(device_);
    const auto it = voices_.find(id);
    if (it == voices_.end()) {
        return;
    }
    Voice& voice = it->second;
    // The old clip goes first, so a null clip or a start past the end leaves the voice silent and
    // not playing on.
    voice.clip.reset();
    voice.loop = loop;
    voice.volume = volume;
    voice.start = std::max(start, 0.0f);
    if (!clip) {
        return;
    }
    // Seconds to frames: a start of 0.5 s at 44100 Hz skips 22050 frames.
    const auto skip = static_cast<std::size_t>(voice.start * static_cast<float>(frequency_));
    // A start at or past the end plays nothing, even when looping. This keeps cursor and loopFrom
    // below Frames(), as Mix needs.
    if (skip >= static_cast<const PcmClip&>(*clip).Frames()) {
        return;
    }
    voice.clip = std::move(clip);
    voice.cursor = skip;
    voice.loopFrom = skip;
    // While paused the device plays nothing, so the voice's clock starts once resumed.
    voice.startTicks = paused_ ? pausedTicks_ : SDL_GetTicks64();
}

void SdlMixerBackend::Stop(int voice) {
    const Lock lock(device_);
    if (const auto it = voices_.find(voice); it != voices_.end()) {
        // Only the clip is dropped; the voice stays open and can be played again.
        it->second.clip.reset();
    }
}

void SdlMixerBackend::SetVolume(int id, float volume) {
    const Lock lock(device_);
    if (const auto it = voices_.find(id); it != voices_.end()) {
        it->second.volume = volume;
    }
}

void SdlMixerBackend::SetListenerVolume(float volume) {
    const Lock lock(device_);
    listenerVolume_ = volume;
}

void SdlMixerBackend::SetPaused(bool paused) {
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    if (paused) {
        // Position reads this moment instead of the running clock until the pause ends.
        pausedTicks_ = SDL_GetTicks64();
        SDL_PauseAudioDevice(device_, 1);
        return;
    }
    // The time spent paused is not time played.
    const std::uint64_t held = SDL_GetTicks64() - pausedTicks_;
    {
        const Lock lock(device_);
        // Moves each start by the length of the pause. A voice started at 1000 ms and paused from
        // 5000 to 8000 now starts at 4000, so its played time is still 4 s.
        for (auto& [id, voice] : voices_) {
            voice.startTicks += held;
        }
    }
    SDL_PauseAudioDevice(device_, 0);
}

bool SdlMixerBackend::IsPlaying(int id) const {
    const Lock lock(device_);
    const auto it = voices_.find(id);
    // The clip doubles as the playing flag: Stop clears it, and so does Mix when a clip that does
    // not loop reaches its end.
    return it != voices_.end() && it->second.clip != nullptr;
}

float SdlMixerBackend::Position(int id) const {
    const Lock lock(device_);
    const auto it = voices_.find(id);
    if (it == voices_.end() || !it->second.clip) {
        return 0.0f;
    }
    const Voice& voice = it->second;
    // The cursor moves a whole buffer at a time, 1024 frames or about 23 ms, whereas the clock
    // advances evenly between callbacks.
    const std::uint64_t now = paused_ ? pausedTicks_ : SDL_GetTicks64();
    const float position = voice.start + static_cast<float>(now - voice.startTicks) / 1000.0f;
    const float length = voice.clip->Length();
    return voice.loop && length > 0.0f ? std::fmod(position, length) : std::min(position, length);
}

}  // namespace engine::sdl
