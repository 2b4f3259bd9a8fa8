// Release of SDL textures, unless their renderer already took them with it.
#include "engine/sdl/SdlTexture.h"

#include <SDL.h>

namespace engine::sdl {

SdlTexture::SdlTexture(SDL_Texture* texture, int width, int height, gfx::TextureKind kind,
                       std::weak_ptr<bool> rendererAlive)
    : gfx::Texture(width, height, kind),
      texture_(texture),
      rendererAlive_(std::move(rendererAlive)) {}

SdlTexture::~SdlTexture() {
    if (!rendererAlive_.expired()) {
        SDL_DestroyTexture(texture_);
    }
}

}  // namespace engine::sdl
