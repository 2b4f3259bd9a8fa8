// An SDL texture behind the drawing interface's texture.
#pragma once

#include <memory>

#include "engine/gfx/Texture.h"

struct SDL_Texture;

namespace engine::sdl {

class SdlTexture final : public gfx::Texture {
public:
    // Takes ownership; `rendererAlive` tells whether the renderer still owns its textures.
    SdlTexture(SDL_Texture* texture, int width, int height, gfx::TextureKind kind,
               std::weak_ptr<bool> rendererAlive);
    ~SdlTexture() override;

    SDL_Texture* Handle() const { return texture_; }

private:
    SDL_Texture* texture_;
    std::weak_ptr<bool> rendererAlive_;
};

}  // namespace engine::sdl
