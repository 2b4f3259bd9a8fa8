// Glyph metrics and pictures from SDL2_ttf.
#include "engine/sdl/SdlFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstddef>

#include "engine/sdl/SdlTexture.h"

namespace engine::sdl {
namespace {

// The bounds of the pixels with any opacity; the glyph's picture is a whole line tall.
gfx::RectI InkOf(SDL_Surface& surface) {
    // A surface that cannot be scanned as 32-bit pixels counts as ink all over.
    if (surface.format->BytesPerPixel != 4 || SDL_LockSurface(&surface) != 0)
        return {0, 0, surface.w, surface.h};
    // The bounds start inside out, so the first visible pixel sets all four. Right and bottom are
    // exclusive: a lone pixel at (3, 5) gives left 3, top 5, right 4, bottom 6, a 1 x 1 rectangle.
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            Uint8 r = 0, g = 0, b = 0, a = 0;
            SDL_GetRGBA(row[x], surface.format, &r, &g, &b, &a);
            if (a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    SDL_UnlockSurface(&surface);
    // With no visible pixel right is still 0, and the ink is an empty rectangle.
    if (right <= left) return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace

SdlFont::SdlFont(TTF_Font* font, std::shared_ptr<const MappedFile> file, int pixelSize,
                 SDL_Renderer* renderer, std::weak_ptr<bool> rendererAlive)
    : font_(font),
      file_(std::move(file)),
      pixelSize_(pixelSize),
      renderer_(renderer),
      rendererAlive_(std::move(rendererAlive)) {
    // Glyphs are placed one by one, so the advances alone must give the layout.
    TTF_SetFontKerning(font_, 0);
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
}

SdlFont::~SdlFont() {
    glyphs_.clear();
    // The font reads from the mapped file until it is closed. file_ is a member and is released
    // only after this body, so the mapping outlasts the font.
    TTF_CloseFont(font_);
}

int SdlFont::LineHeight() const {
    return TTF_FontLineSkip(font_);
}

int SdlFont::Ascent() const {
    return TTF_FontAscent(font_);
}

std::optional<int> SdlFont::Advance(char32_t c) const {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // Control characters and characters the font lacks have no advance. A space, 0x20, has one
    // here, although Glyph makes no picture for it.
    if (c < 0x20 || !TTF_GlyphIsProvided32(font_, c) ||
        TTF_GlyphMetrics32(font_, c, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return std::nullopt;
    }
    return advance;
}

std::shared_ptr<gfx::Texture> SdlFont::Glyph(char32_t c) {
    if (const auto it = glyphs_.find(c); it != glyphs_.end()) {
        return it->second;
    }
    std::shared_ptr<gfx::Texture> result;
    // renderer_ is a plain pointer, so it is used only while rendererAlive_ shows that the
    // renderer still exists.
    if (!rendererAlive_.expired() && c > 0x20 && TTF_GlyphIsProvided32(font_, c)) {
        if (SDL_Surface* surface =
                TTF_RenderGlyph32_Blended(font_, c, SDL_Color{255, 255, 255, 255})) {
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
            if (!texture) {
                SDL_FreeSurface(surface);
            } else {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
                auto glyph = std::make_shared<SdlTexture>(texture, surface->w, surface->h,
                                                          gfx::TextureKind::Static, rendererAlive_);
                glyph->SetFullResolution(true);
                glyph->SetInk(InkOf(*surface));
                // On this path the surface goes to KeepPixels and is not freed here, unlike in the
                // failure branch; its ink is measured before that.
                glyph->KeepPixels(surface);
                result = glyph;
            }
        }
    }
    // A null result is cached too, so a space, a missing glyph or a failed rendering is not tried
    // again.
    glyphs_.emplace(c, result);
    return result;
}

}  // namespace engine::sdl
