// Writes small WAV files for sound tests: silence, or one steady level.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine::sound::testing {

// 16-bit samples, all at `level`, `seconds` long.
inline void WriteSteadyWav(const std::filesystem::path& file, float seconds, std::int16_t level,
                           std::uint32_t rate, std::uint16_t channels) {
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate)) * channels;
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);  // byte rate
    u16(channels * 2);         // block align
    u16(16);                   // bits per sample
    out.write("data", 4);
    u32(dataBytes);
    const std::vector<std::int16_t> data(samples, level);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(dataBytes));
}

// 16-bit mono at 8000 Hz, `seconds` long.
inline void WriteSilentWav(const std::filesystem::path& file, float seconds) {
    WriteSteadyWav(file, seconds, 0, 8000, 1);
}

}  // namespace engine::sound::testing
