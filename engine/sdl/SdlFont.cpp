// Glyph metrics and pictures from SDL2_ttf.
#include "engine/sdl/SdlFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/sdl/SdlTexture.h"

namespace engine::sdl {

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
    if (!rendererAlive_.expired() && c > 0x20 && TTF_GlyphIsProvided32(font_, c)) {
        if (SDL_Surface* surface =
                TTF_RenderGlyph32_Blended(font_, c, SDL_Color{255, 255, 255, 255})) {
            if (SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface)) {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
                result = std::make_shared<SdlTexture>(texture, surface->w, surface->h,
                                                      gfx::TextureKind::Static, rendererAlive_);
                result->SetFullResolution(true);
            }
            SDL_FreeSurface(surface);
        }
    }
    glyphs_.emplace(c, result);
    return result;
}

}  // namespace engine::sdl
