// Release of SDL textures, unless their renderer already took them with it, and tinted copies.
#include "engine/sdl/SdlTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine::sdl {

// Holds one SDL texture and, once KeepPixels has accepted a surface, the picture's pixels in main
// memory. TintedCopy and Opaque both work from those pixels through Row, which checks nothing, so
// they test the part against the picture first. What they find goes into mutable caches, since
// both are const. The weak rendererAlive_ tells whether the SDL textures still exist to be
// destroyed or copied.
SdlTexture::SdlTexture(SDL_Texture* texture, int width, int height, gfx::TextureKind kind,
                       std::weak_ptr<bool> rendererAlive)
    : gfx::Texture(width, height, kind),
      texture_(texture),
      rendererAlive_(std::move(rendererAlive)) {}

SdlTexture::~SdlTexture() {
    // SDL_DestroyRenderer frees the textures made with it, so destroying them again afterwards
    // would free them twice.
    if (!rendererAlive_.expired()) {
        for (const Copy& c : copies_) SDL_DestroyTexture(c.texture);
        SDL_DestroyTexture(texture_);
    }
}

SDL_Texture* SdlTexture::TintedCopy(SDL_Renderer* renderer, const gfx::RectI& part,
                                    gfx::Color32 tint, std::uint64_t frame) const {
    const bool inside = part.x >= 0 && part.y >= 0 && part.x + part.width <= Width() &&
                        part.y + part.height <= Height();
    // MakeCopy reads the kept rows without bounds checks, so a part reaching outside the picture
    // is refused here.
    if (Kind() != gfx::TextureKind::Static || !pixels_ || !inside || rendererAlive_.expired())
        return nullptr;
    const auto same = [&](const Copy& c) { return c.part == part && c.tint == tint; };
    const auto it = std::find_if(copies_.begin(), copies_.end(), same);
    if (it != copies_.end()) {
        it->lastFrame = frame;
        // The first request only left an entry without a texture; this later one pays for the
        // copy. If MakeCopy fails the entry stays empty, and the next request tries again.
        if (!it->texture) it->texture = MakeCopy(renderer, part, tint);
        return it->texture;
    }
    // An entry last used in frame 10 survives frame 11 (10 + 1 < 11 is false) and is stale in
    // frame 12. Only a request that finds no entry gets here, so repeated hits never sweep.
    const auto stale = [frame](const Copy& c) { return c.lastFrame + 1 < frame; };
    // Copy holds a plain pointer, so the textures must be destroyed before remove_if overwrites
    // their entries.
    for (const Copy& c : copies_)
        if (stale(c)) SDL_DestroyTexture(c.texture);
    copies_.erase(std::remove_if(copies_.begin(), copies_.end(), stale), copies_.end());
    copies_.push_back({part, tint, frame, nullptr});
    return nullptr;
}

SDL_Texture* SdlTexture::MakeCopy(SDL_Renderer* renderer, const gfx::RectI& part,
                                  gfx::Color32 tint) const {
    // Tinted as SDL tints: each channel times the tint's, over 255, rounded down.
    const auto times = [](std::uint32_t channel, std::uint32_t by) { return channel * by / 0xFF; };
    std::vector<std::uint32_t> tinted;
    tinted.reserve(static_cast<std::size_t>(part.width) * part.height);
    for (int y = part.y; y < part.y + part.height; ++y) {
        for (int x = part.x; x < part.x + part.width; ++x) {
            const std::uint32_t p = Row(y)[x];
            // A channel of 200 under a tint of 128 gives 25600 / 255, so 100; a tint of 255 leaves
            // it unchanged. Alpha is scaled the same way.
            tinted.push_back(times(p >> 24, tint.a) << 24 | times((p >> 16) & 0xFF, tint.r) << 16 |
                             times((p >> 8) & 0xFF, tint.g) << 8 | times(p & 0xFF, tint.b));
        }
    }
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, part.width, part.height);
    if (!copy || SDL_UpdateTexture(copy, nullptr, tinted.data(), part.width * 4) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);
    return copy;
}

// Answers are never worked out anew, so KeepPixels has to come before the first question: without
// pixels the answer is false, and it stays so for that part.
bool SdlTexture::Opaque(const gfx::RectI& part) const {
    const auto known = std::find_if(opaque_.begin(), opaque_.end(),
                                    [&](const auto& answer) { return answer.first == part; });
    if (known != opaque_.end()) return known->second;
    bool opaque = !!pixels_ && part.x >= 0 && part.y >= 0 && part.x + part.width <= Width() &&
                  part.y + part.height <= Height();
    for (int y = part.y; opaque && y < part.y + part.height; ++y) {
        const std::uint32_t* row = Row(y);
        opaque = std::all_of(row + part.x, row + part.x + part.width,
                             [](std::uint32_t p) { return (p >> 24) == 0xFF; });
    }
    opaque_.emplace_back(part, opaque);
    return opaque;
}

void SdlTexture::KeepPixels(SDL_Surface* surface) {
    // Ownership is taken before the checks, so a rejected surface is freed by the second reset.
    // One that must be locked is refused because Row reads its memory directly.
    pixels_.reset(surface);
    if (surface && (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || surface->w != Width() ||
                    surface->h != Height() || SDL_MUSTLOCK(surface)))
        pixels_.reset();
}

const std::uint32_t* SdlTexture::Row(int y) const {
    // The pitch counts bytes and may include padding, so the offset is added before the cast: with
    // a pitch of 1024, row 2 starts 2048 bytes in.
    return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(pixels_->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * pixels_->pitch);
}

void SdlTexture::SurfaceFree::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

}  // namespace engine::sdl
