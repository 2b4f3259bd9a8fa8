// An off-screen colour texture that a camera draws into and a quad or sprite then shows.
#pragma once

#include <memory>

#include "engine/gfx/Texture.h"

namespace engine {

// Point filtered, no depth buffer. Create() makes the backend texture; Release() frees it.
class RenderTexture final {
public:
    RenderTexture(int width, int height) : width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Create();
    void Release() { texture_.reset(); }
    bool IsCreated() const { return texture_ != nullptr; }
    gfx::Texture* Native() const { return texture_.get(); }

private:
    int width_;
    int height_;
    std::shared_ptr<gfx::Texture> texture_;
};

}  // namespace engine
