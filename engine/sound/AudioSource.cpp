// A source's voice on the sound backend.
#include "engine/sound/AudioSource.h"

#include "engine/sound/Audio.h"

namespace engine {

// Drives one voice, opened here and closed by the destructor, on the backend that is current at
// each call. Clip and loop are plain fields handed over when a play starts, so changing them does
// not touch a sound already playing.
AudioSource::AudioSource() : voice_(sound::Audio::Backend().OpenVoice()) {}

AudioSource::~AudioSource() {
    sound::Audio::Backend().CloseVoice(voice_);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    sound::Audio::Backend().SetVolume(voice_, volume);
}

void AudioSource::Play() {
    sound::Audio::Backend().Play(voice_, clip, loop, volume_, startAt_);
    // The start position serves one play: after SetTime(2) on a stopped source, Play begins at 2
    // seconds and the following Play at 0.
    startAt_ = 0.0f;
}

void AudioSource::Stop() {
    sound::Audio::Backend().Stop(voice_);
    startAt_ = 0.0f;
}

bool AudioSource::IsPlaying() const {
    return sound::Audio::Backend().IsPlaying(voice_);
}

float AudioSource::Time() const {
    return IsPlaying() ? sound::Audio::Backend().Position(voice_) : startAt_;
}

void AudioSource::SetTime(float seconds) {
    if (IsPlaying()) {
        // The backend has no seek, so moving a playing voice means playing it again from there.
        sound::Audio::Backend().Play(voice_, clip, loop, volume_, seconds);
    } else {
        startAt_ = seconds;
    }
}

void AudioListener::SetVolume(float volume) {
    sound::Audio::Backend().SetListenerVolume(volume);
}

}  // namespace engine
