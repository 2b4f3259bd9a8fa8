// The playing time of a WAV or Ogg Vorbis file, read from its headers without decoding it.
#pragma once

#include <filesystem>
#include <optional>

namespace engine::sound {

// Nothing when the file is neither a readable WAV nor a readable Ogg Vorbis stream.
std::optional<float> ClipLength(const std::filesystem::path& file);

}  // namespace engine::sound
