// The SDL2 drawing backend: one renderer that draws to a window or to an offscreen surface.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/gfx/RenderBackend.h"
#include "engine/gfx/UprightQuad.h"
#include "engine/sdl/MappedFile.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine::sdl {

class SdlTexture;

// Textures and fonts made here hold a token of the renderer's life: released after the renderer
// they stay harmless. Nearest filtering everywhere, so pixel art stays crisp when scaled.
class SdlRenderBackend final : public gfx::RenderBackend {
public:
    // SDL's software renderer on a surface of that size: no display needed. Nothing, with a log
    // line, when SDL cannot make it.
    static std::shared_ptr<SdlRenderBackend> CreateOffscreen(int width, int height);
    // A renderer for the window (accelerated if possible, else software), synchronised with the
    // display's refresh where the renderer offers it; the window must outlive the backend's
    // drawing.
    static std::shared_ptr<SdlRenderBackend> CreateForWindow(SDL_Window* window);

    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface);
    ~SdlRenderBackend() override;

    std::shared_ptr<gfx::Texture> LoadTexture(const std::filesystem::path& png) override;
    std::shared_ptr<gfx::Texture> CreateTexture(int width, int height,
                                                gfx::TextureKind kind) override;
    using gfx::RenderBackend::ReadPixels;
    using gfx::RenderBackend::UploadPixels;
    void UploadPixels(gfx::Texture& texture, const gfx::RectI& area,
                      std::span<const gfx::Color32> pixels) override;
    std::shared_ptr<gfx::Font> LoadFont(const std::filesystem::path& file, int pixelSize) override;

    gfx::Size ScreenSize() const override;
    void SetTarget(gfx::Texture* target) override;
    gfx::Size TargetSize() const override;
    void SetClip(const gfx::RectI* clip) override;
    void Fill(const gfx::RectI& rect, const Color& color) override;
    void FillBlended(const gfx::RectF& rect, const Color& color) override;
    void DrawGeometry(const gfx::Texture* texture, std::span<const gfx::Vertex> vertices,
                      std::span<const int> indices) override;
    void DrawLayer(const gfx::Texture& layer, const gfx::RectI& source,
                   const gfx::RectF& destination, gfx::LayerBlend blend) override;
    void Present() override;
    std::vector<gfx::Color32> ReadPixels(const gfx::RectI& area) override;
    bool SaveScreenPng(const std::filesystem::path& file) override;

    // The renderer claims that presenting waits for the display's refresh. A claim only: Xvfb and
    // software drivers accept vertical sync and present at once.
    bool PresentWaitsForDisplay() const;

    // Destroys the renderer early (before its window goes); later calls draw nothing.
    void Shutdown();

private:
    // An upright quad of a picture, through SDL's blits (the software renderer only).
    void DrawUpright(const SdlTexture& texture, const gfx::UprightQuad& quad);
    // DrawLayer on the offscreen screen: its pixels are ours to write.
    void DrawLayerOnSurface(SDL_Texture* layer, const gfx::RectI& source,
                            const gfx::RectF& destination, gfx::LayerBlend blend);
    // DrawLayer where the renderer cannot blend premultiplied colours (a software window): the
    // colours are divided by their opacity first.
    void DrawLayerStraightened(SDL_Texture* layer, const gfx::RectI& source,
                               const gfx::RectF& destination);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // the offscreen screen, or null for a window
    gfx::Texture* target_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Each font file, mapped once and shared by its sizes.
    std::map<std::filesystem::path, std::shared_ptr<const MappedFile>> fontFiles_;
    std::shared_ptr<gfx::Texture> straightened_;  // DrawLayerStraightened's copy
    // DrawLayerOnSurface's reading of the layer and its runs of screen columns, kept between
    // copies so that a copy allocates nothing.
    struct LayerRun {
        int column = 0;  // in the layer
        int start = 0;   // the first screen column, from the copy's left edge
        int length = 0;
    };
    std::vector<std::uint32_t> layerPixels_;
    std::vector<LayerRun> layerRuns_;
    std::vector<SDL_Vertex> vertexBuffer_;  // DrawGeometry's, kept so that it allocates nothing
    // SDL's software renderer: upright pictures are drawn as blits, tinted ones from tinted
    // copies (SdlTexture).
    bool software_ = false;
    std::uint64_t frame_ = 0;  // frames presented
};

}  // namespace engine::sdl
