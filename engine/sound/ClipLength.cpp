// Reading the playing time of a sound file from its headers.
#include "engine/sound/ClipLength.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace engine::sound {
namespace {

std::uint64_t LittleEndian(const char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(p[i]);
    }
    return v;
}

std::optional<float> WavLength(const std::string& data) {
    std::uint64_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= data.size()) {
        const std::string_view id(data.data() + at, 4);
        const std::uint64_t size = LittleEndian(data.data() + at + 4, 4);
        if (id == "fmt " && size >= 12 && at + 20 <= data.size()) {
            byteRate = LittleEndian(data.data() + at + 16, 4);
        } else if (id == "data") {
            if (byteRate == 0) {
                return std::nullopt;
            }
            // A truncated file plays what it holds.
            const std::uint64_t held = std::min<std::uint64_t>(size, data.size() - at - 8);
            return static_cast<float>(static_cast<double>(held) / static_cast<double>(byteRate));
        }
        at += 8 + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

std::optional<float> OggLength(const std::string& data) {
    // The identification header follows the first page's segment table: 0x01 "vorbis", version,
    // channels, then the sample rate. The last page's granule position counts the samples.
    if (data.size() < 28) {
        return std::nullopt;
    }
    const std::size_t packet = 27 + static_cast<unsigned char>(data[26]);
    if (packet + 16 > data.size() || data.compare(packet, 7, "\x01vorbis") != 0) {
        return std::nullopt;
    }
    const std::uint64_t rate = LittleEndian(data.data() + packet + 12, 4);
    const std::size_t last = data.rfind("OggS");
    if (rate == 0 || last == std::string::npos || last + 14 > data.size()) {
        return std::nullopt;
    }
    const std::uint64_t samples = LittleEndian(data.data() + last + 6, 8);
    return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
}

}  // namespace

std::optional<float> ClipLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() >= 12 && data.compare(0, 4, "RIFF") == 0 && data.compare(8, 4, "WAVE") == 0) {
        return WavLength(data);
    }
    if (data.compare(0, 4, "OggS") == 0) {
        return OggLength(data);
    }
    return std::nullopt;
}

}  // namespace engine::sound
