// The current sound backend and its clip cache.
#include "engine/sound/Audio.h"

#include <map>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/platform/Services.h"
#include "engine/sound/RecorderSoundBackend.h"

namespace engine::sound {
namespace {

// The Audio calls share this one state, which Get fetches from the current engine each time. Clips
// are cached as the backend of the moment made them, and the pause flag is kept beside the backend
// so that it outlasts a change of backend.
struct SoundState {
    std::shared_ptr<SoundBackend> backend = std::make_shared<RecorderSoundBackend>();
    std::map<std::string, std::shared_ptr<SoundClip>, std::less<>> clips;
    bool paused = false;
};

SoundState& Get() {
    return Engine::Current().Local<SoundState>();
}

}  // namespace

SoundBackend& Audio::Backend() {
    return *Get().backend;
}

void Audio::SetBackend(std::shared_ptr<SoundBackend> backend) {
    SoundState& s = Get();
    s.clips.clear();
    // A null backend turns into a new recorder, so Backend() can dereference the pointer
    // unchecked.
    s.backend = backend ? std::move(backend) : std::make_shared<RecorderSoundBackend>();
    s.backend->SetPaused(s.paused);
}

void Audio::SetPaused(bool paused) {
    SoundState& s = Get();
    s.paused = paused;
    s.backend->SetPaused(paused);
}

bool Audio::Paused() {
    return Get().paused;
}

std::shared_ptr<SoundClip> Audio::LoadClip(std::string_view name) {
    SoundState& s = Get();
    if (const auto it = s.clips.find(name); it != s.clips.end()) {
        return it->second;
    }
    const auto file = Services::GetAssets().Find(name, {".wav"});
    auto clip = file ? s.backend->LoadClip(*file, std::string(name)) : nullptr;
    // Only successes are cached: a name that was missing or unreadable is looked up again at the
    // next call.
    if (clip) {
        s.clips.emplace(std::string(name), clip);
    }
    return clip;
}

}  // namespace engine::sound
