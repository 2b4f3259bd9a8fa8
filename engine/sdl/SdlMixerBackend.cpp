// Playing clips on SDL2_mixer channels, with start positions and play positions.
#include "engine/sdl/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"

namespace engine::sdl {
namespace {

class MixerClip final : public sound::SoundClip {
public:
    MixerClip(std::string name, float length, Mix_Chunk* chunk)
        : SoundClip(std::move(name), length), chunk_(chunk) {}
    ~MixerClip() override { Mix_FreeChunk(chunk_); }
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

// Bytes of one sample frame of the opened device, and its frames per second.
int FrameBytes(int* frequency) {
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(frequency, &format, &channels);
    return SDL_AUDIO_BITSIZE(format) / 8 * channels;
}

}  // namespace

std::shared_ptr<SdlMixerBackend> SdlMixerBackend::Create() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("Cannot start sound: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Error(std::string("Cannot open the sound device: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_shared<SdlMixerBackend>();
}

SdlMixerBackend::~SdlMixerBackend() {
    for (auto& [id, voice] : voices_) {
        Release(voice);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<sound::SoundClip> SdlMixerBackend::LoadClip(const std::filesystem::path& file,
                                                            std::string name) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        Log::Error("Cannot read sound " + file.string() + ": " + Mix_GetError());
        return nullptr;
    }
    int frequency = 0;
    const int frameBytes = FrameBytes(&frequency);
    const float length =
        frameBytes > 0 && frequency > 0
            ? static_cast<float>(chunk->alen / frameBytes) / static_cast<float>(frequency)
            : 0.0f;
    return std::make_shared<MixerClip>(std::move(name), length, chunk);
}

int SdlMixerBackend::OpenVoice() {
    const int id = nextVoice_++;
    // One channel per voice: a voice cuts off only its own sound.
    const int channel = static_cast<int>(voices_.size());
    if (Mix_AllocateChannels(-1) <= channel) {
        Mix_AllocateChannels(channel + 8);
    }
    std::vector<bool> used(static_cast<std::size_t>(Mix_AllocateChannels(-1)), false);
    for (const auto& [otherId, v] : voices_) {
        used[static_cast<std::size_t>(v.channel)] = true;
    }
    Voice voice;
    voice.channel = static_cast<int>(std::find(used.begin(), used.end(), false) - used.begin());
    voices_[id] = voice;
    return id;
}

void SdlMixerBackend::CloseVoice(int voice) {
    if (const auto it = voices_.find(voice); it != voices_.end()) {
        Release(it->second);
        voices_.erase(it);
    }
}

void SdlMixerBackend::Release(Voice& voice) {
    Mix_HaltChannel(voice.channel);
    if (voice.part) {
        Mix_FreeChunk(voice.part);  // a view into the clip's samples: frees only itself
        voice.part = nullptr;
    }
    voice.clip.reset();
}

void SdlMixerBackend::Play(int id, std::shared_ptr<sound::SoundClip> clip, bool loop, float volume,
                           float start) {
    const auto it = voices_.find(id);
    if (it == voices_.end()) {
        return;
    }
    Voice& voice = it->second;
    Release(voice);
    voice.loop = loop;
    voice.volume = volume;
    voice.start = std::max(start, 0.0f);
    if (!clip) {
        return;
    }
    Mix_Chunk* whole = static_cast<const MixerClip&>(*clip).Chunk();
    int frequency = 0;
    const int frameBytes = FrameBytes(&frequency);
    const auto skip = static_cast<Uint32>(voice.start * static_cast<float>(frequency)) *
                      static_cast<Uint32>(frameBytes);
    if (skip >= whole->alen) {
        return;
    }
    voice.clip = std::move(clip);
    Mix_Chunk* chunk = whole;
    if (skip > 0) {
        // A looping clip started part-way loops from that point: mixer chunks cannot seek.
        voice.part = Mix_QuickLoad_RAW(whole->abuf + skip, whole->alen - skip);
        chunk = voice.part;
    }
    ApplyVolume(voice);
    Mix_PlayChannel(voice.channel, chunk, loop ? -1 : 0);
    voice.startTicks = SDL_GetTicks64();
    if (paused_) {
        Mix_Pause(voice.channel);
        voice.startTicks = pausedTicks_;  // its clock starts once resumed
    }
}

void SdlMixerBackend::Stop(int voice) {
    if (const auto it = voices_.find(voice); it != voices_.end()) {
        Release(it->second);
    }
}

void SdlMixerBackend::SetVolume(int id, float volume) {
    if (const auto it = voices_.find(id); it != voices_.end()) {
        it->second.volume = volume;
        ApplyVolume(it->second);
    }
}

void SdlMixerBackend::ApplyVolume(const Voice& voice) const {
    const float v = std::clamp(voice.volume * listenerVolume_, 0.0f, 1.0f);
    Mix_Volume(voice.channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void SdlMixerBackend::SetListenerVolume(float volume) {
    listenerVolume_ = volume;
    for (const auto& [id, voice] : voices_) {
        ApplyVolume(voice);
    }
}

void SdlMixerBackend::SetPaused(bool paused) {
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    if (paused) {
        pausedTicks_ = SDL_GetTicks64();
        Mix_Pause(-1);
        return;
    }
    // The time spent paused is not time played.
    const std::uint64_t held = SDL_GetTicks64() - pausedTicks_;
    for (auto& [id, voice] : voices_) {
        voice.startTicks += held;
    }
    Mix_Resume(-1);
}

bool SdlMixerBackend::IsPlaying(int id) const {
    const auto it = voices_.find(id);
    return it != voices_.end() && it->second.clip && Mix_Playing(it->second.channel) != 0;
}

float SdlMixerBackend::Position(int id) const {
    if (!IsPlaying(id)) {
        return 0.0f;
    }
    const Voice& voice = voices_.at(id);
    const std::uint64_t now = paused_ ? pausedTicks_ : SDL_GetTicks64();
    const float position = voice.start + static_cast<float>(now - voice.startTicks) / 1000.0f;
    const float length = voice.clip->Length();
    return voice.loop && length > 0.0f ? std::fmod(position, length) : std::min(position, length);
}

}  // namespace engine::sdl
