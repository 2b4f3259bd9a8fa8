// A TrueType font at one pixel size through SDL2_ttf, with its glyph pictures cached.
#pragma once

#include <map>
#include <memory>

#include "engine/gfx/Font.h"
#include "engine/sdl/MappedFile.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

class SdlFont final : public gfx::Font {
public:
    // `file` is the font file the font reads its glyphs from, for as long as it lives.
    SdlFont(TTF_Font* font, std::shared_ptr<const MappedFile> file, int pixelSize,
            SDL_Renderer* renderer, std::weak_ptr<bool> rendererAlive);
    ~SdlFont() override;

    int PixelSize() const override { return pixelSize_; }
    int LineHeight() const override;
    int Ascent() const override;
    std::optional<int> Advance(char32_t c) const override;
    std::shared_ptr<gfx::Texture> Glyph(char32_t c) override;

private:
    TTF_Font* font_;
    std::shared_ptr<const MappedFile> file_;
    int pixelSize_;
    SDL_Renderer* renderer_;
    std::weak_ptr<bool> rendererAlive_;
    std::map<char32_t, std::shared_ptr<gfx::Texture>> glyphs_;
};

}  // namespace engine::sdl
