// The drawing backend that draws nothing: sizes and metrics only.
#include "engine/gfx/NullRenderBackend.h"

#include <array>
#include <fstream>

#include "core/Log.h"

namespace engine::gfx {
namespace {

// Serves sizes and metrics in place of pictures, so that code which measures and lays things out
// runs without a display. Textures carry a size and a kind but no pixels, and fonts work their
// measures out from the pixel size alone. Loading a picture reads just enough of the PNG to learn
// its size, and gives null after logging the reason when that fails.
class NullTexture final : public Texture {
public:
    NullTexture(int width, int height, TextureKind kind) : Texture(width, height, kind) {}
};

class NullFont final : public Font {
public:
    explicit NullFont(int pixelSize) : pixelSize_(pixelSize) {}
    int PixelSize() const override { return pixelSize_; }
    // A quarter of the size, rounded up, is added for the line gap: size 13 gives 13 + 4 = 17.
    int LineHeight() const override { return pixelSize_ + (pixelSize_ + 3) / 4; }
    int Ascent() const override { return pixelSize_; }
    std::optional<int> Advance(char32_t c) const override {
        // Control characters have no advance; at size 13 the others get 7.
        if (c < 0x20) {
            return std::nullopt;
        }
        return (pixelSize_ + 1) / 2;
    }
    std::shared_ptr<Texture> Glyph(char32_t) override { return nullptr; }

private:
    int pixelSize_;
};

// Each byte is widened to unsigned before its shift, so a high first byte cannot reach a sign bit;
// 00 00 01 40 gives 320.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

}  // namespace

std::shared_ptr<Texture> NullRenderBackend::LoadTexture(const std::filesystem::path& png) {
    // A PNG starts with its 8-byte signature and the IHDR chunk: length, type, width, height.
    std::array<unsigned char, 24> header{};
    std::ifstream in(png, std::ios::binary);
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A file that cannot be opened or is shorter than 24 bytes ends here too, as the read fails.
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size()) ||
        !std::equal(std::begin(kSignature), std::end(kSignature), header.begin())) {
        Log::Error("Cannot read picture " + png.string() + ": not a PNG file");
        return nullptr;
    }
    const auto width = BigEndian32(&header[16]);
    const auto height = BigEndian32(&header[20]);
    // The upper bound also keeps both values within int for the casts below.
    if (width == 0 || height == 0 || width > 65536 || height > 65536) {
        Log::Error("Cannot read picture " + png.string() + ": bad size");
        return nullptr;
    }
    return std::make_shared<NullTexture>(static_cast<int>(width), static_cast<int>(height),
                                         TextureKind::Static);
}

std::shared_ptr<Texture> NullRenderBackend::CreateTexture(int width, int height, TextureKind kind) {
    return std::make_shared<NullTexture>(width, height, kind);
}

std::shared_ptr<Font> NullRenderBackend::LoadFont(const std::filesystem::path&, int pixelSize) {
    return std::make_shared<NullFont>(pixelSize);
}

Size NullRenderBackend::TargetSize() const {
    // The target is held by bare pointer, so it must live until another is set.
    return target_ ? Size{target_->Width(), target_->Height()} : screen_;
}

bool NullRenderBackend::SaveScreenPng(const std::filesystem::path& file) {
    Log::Error("Cannot write " + file.string() + ": nothing is drawn without a display backend");
    return false;
}

}  // namespace engine::gfx
