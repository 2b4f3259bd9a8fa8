// A picture the drawing backend can draw from or into; its pixels live in the backend.
#pragma once

#include "engine/gfx/GfxTypes.h"

namespace engine::gfx {

// How a texture is used: loaded from a file, drawn into as a render target, or written from
// memory (writable textures).
enum class TextureKind { Static, RenderTarget, Streaming };

// Made only by a RenderBackend, which subclasses it; shared by whoever draws it. A texture must
// not outlive the backend that made it (Graphics drops its caches when the backend changes).
class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureKind Kind() const { return kind_; }
    // Drawn at the target's own resolution, never through a camera's pixel-art layer (the
    // glyphs of text, whose smooth edges would be lost). Such a texture is white, coloured by its
    // vertices: the layer shades a waiting glyph by changing their colour.
    bool FullResolution() const { return fullResolution_; }
    void SetFullResolution(bool value) { fullResolution_ = value; }
    // The texels that are not wholly transparent (all of them unless told): only these change
    // what the texture is drawn over. Empty when there are none.
    const RectI& Ink() const { return ink_; }
    void SetInk(const RectI& texels) { ink_ = texels; }
    // Every texel of `part` is known to be opaque; false where the backend cannot tell.
    virtual bool Opaque(const RectI& /*part*/) const { return false; }

protected:
    Texture(int width, int height, TextureKind kind)
        : width_(width), height_(height), kind_(kind), ink_{0, 0, width, height} {}

private:
    int width_;
    int height_;
    TextureKind kind_;
    bool fullResolution_ = false;
    RectI ink_;
};

}  // namespace engine::gfx
