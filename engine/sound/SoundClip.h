// A loaded sound: its resource name and length; the backend that loaded it keeps the samples.
#pragma once

#include <string>

namespace engine::sound {

class SoundClip {
public:
    virtual ~SoundClip() = default;
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }  // seconds

protected:
    SoundClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

private:
    std::string name_;
    float length_;
};

}  // namespace engine::sound
