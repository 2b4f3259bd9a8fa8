// A drawing backend that draws nothing, for logic-only runs and tests without SDL.
#pragma once

#include "engine/gfx/RenderBackend.h"

namespace engine::gfx {

// Textures keep only their size (a PNG's size is read from its header); fonts have fixed,
// simple metrics: every printable character advances half the pixel size, rounded up.
class NullRenderBackend final : public RenderBackend {
public:
    explicit NullRenderBackend(Size screen = {180, 320}) : screen_(screen) {}

    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& png) override;
    std::shared_ptr<Texture> CreateTexture(int width, int height, TextureKind kind) override;
    using RenderBackend::ReadPixels;
    using RenderBackend::UploadPixels;
    void UploadPixels(Texture&, const RectI&, std::span<const Color32>) override {}
    std::shared_ptr<Font> LoadFont(const std::filesystem::path& file, int pixelSize) override;

    Size ScreenSize() const override { return screen_; }
    void SetScreenSize(Size screen) { screen_ = screen; }
    void SetTarget(Texture* target) override { target_ = target; }
    Size TargetSize() const override;
    void SetClip(const RectI*) override {}
    void Fill(const RectI&, const Color&) override {}
    void FillBlended(const RectF&, const Color&) override {}
    void DrawGeometry(const Texture*, std::span<const Vertex>, std::span<const int>) override {}
    void DrawLayer(const Texture&, const RectI&, const RectF&, LayerBlend) override {}
    void Present() override {}
    std::vector<Color32> ReadPixels(const RectI&) override { return {}; }
    bool SaveScreenPng(const std::filesystem::path& file) override;

private:
    Size screen_;
    Texture* target_ = nullptr;
};

}  // namespace engine::gfx
