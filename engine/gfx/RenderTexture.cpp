// Making the backend texture of a render texture.
#include "engine/gfx/RenderTexture.h"

#include "engine/gfx/Graphics.h"

namespace engine {

bool RenderTexture::Create() {
    if (!texture_) {
        texture_ =
            gfx::Graphics::Backend().CreateTexture(width_, height_, gfx::TextureKind::RenderTarget);
    }
    return texture_ != nullptr;
}

}  // namespace engine
