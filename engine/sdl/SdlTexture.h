// An SDL texture behind the drawing interface's texture.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::sdl {

class SdlTexture final : public gfx::Texture {
public:
    // Takes ownership; `rendererAlive` tells whether the renderer still owns its textures.
    SdlTexture(SDL_Texture* texture, int width, int height, gfx::TextureKind kind,
               std::weak_ptr<bool> rendererAlive);
    ~SdlTexture() override;

    SDL_Texture* Handle() const { return texture_; }

    // Takes `surface` (the picture's pixels in SDL's ARGB8888, of its size) and keeps it for the
    // tinted copies and the opacity answers instead of copying its pixels out, which start-up
    // would pay for every sheet; a surface that does not match is freed and the texture keeps
    // none, so it makes no copies.
    void KeepPixels(SDL_Surface* surface);

    // A copy of `part` of this picture with `tint` multiplied in, to be drawn untinted: SDL's
    // software renderer blends a tinted picture pixel by pixel through slow generic code, an
    // untinted one through its fast path. Made the second time the same part and tint are drawn
    // within a frame or the next (so a fade makes none); null before, and for a texture whose
    // pixels may change or were not kept. `frame` counts the frames drawn; copies left unused for a
    // whole frame are let go as others come.
    SDL_Texture* TintedCopy(SDL_Renderer* renderer, const gfx::RectI& part, gfx::Color32 tint,
                            std::uint64_t frame) const;

    // As far as the kept pixels tell; asked again and again of the same parts, so each answer is
    // kept.
    bool Opaque(const gfx::RectI& part) const override;

private:
    struct Copy {
        gfx::RectI part;
        gfx::Color32 tint;
        std::uint64_t lastFrame = 0;
        SDL_Texture* texture = nullptr;  // none yet: drawn once so far
    };
    SDL_Texture* MakeCopy(SDL_Renderer* renderer, const gfx::RectI& part, gfx::Color32 tint) const;

    SDL_Texture* texture_;
    std::weak_ptr<bool> rendererAlive_;
    struct SurfaceFree {
        void operator()(SDL_Surface* surface) const;
    };
    const std::uint32_t* Row(int y) const;  // of the kept pixels, ARGB

    std::unique_ptr<SDL_Surface, SurfaceFree> pixels_;
    mutable std::vector<Copy> copies_;
    mutable std::vector<std::pair<gfx::RectI, bool>>
        opaque_;  // Opaque's answers   // a cache: drawing a texture leaves it as it was
};

}  // namespace engine::sdl
