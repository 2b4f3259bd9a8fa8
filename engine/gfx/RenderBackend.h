// The drawing interface the engine's components call: textures, fonts, targets and geometry.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/gfx/Font.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Texture.h"

namespace engine::gfx {

enum class LayerBlend { Replace, Premultiplied };

// One implementation draws with SDL (to a window or to an offscreen surface), another draws
// nothing for logic-only runs. All calls come from the main thread. Positions are target pixels
// with the origin at the top-left corner, as on the screen.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // Resources. A load that fails logs why and gives nothing.
    virtual std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& png) = 0;
    virtual std::shared_ptr<Texture> CreateTexture(int width, int height, TextureKind kind) = 0;
    // Replaces the pixels of a streaming texture within area; rows from the top, area.width ×
    // area.height of them. Nothing when the count does not match.
    virtual void UploadPixels(Texture& texture, const RectI& area,
                              std::span<const Color32> pixels) = 0;
    // All of them: width × height.
    void UploadPixels(Texture& texture, std::span<const Color32> pixels);
    virtual std::shared_ptr<Font> LoadFont(const std::filesystem::path& file, int pixelSize) = 0;

    // Drawing. Geometry is clipped to the current clip rectangle of the current target.
    virtual Size ScreenSize() const = 0;
    virtual void SetTarget(Texture* target) = 0;  // nullptr: the screen
    virtual Size TargetSize() const = 0;
    virtual void SetClip(const RectI* clip) = 0;                   // nullptr: the whole target
    virtual void Fill(const RectI& rect, const Color& color) = 0;  // replaces, no blending
    virtual void FillBlended(const RectF& rect, const Color& color) = 0;
    // Triangles; a null texture draws plain colour. Alpha blends over what is there.
    virtual void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices) = 0;
    // The source part (its pixels) of a render target scaled, unfiltered, onto destination
    // (target pixels, within the clip): replacing what is there, or laid over it with colours
    // that are already multiplied by their opacity (what blending onto a clear target leaves).
    virtual void DrawLayer(const Texture& layer, const RectI& source, const RectF& destination,
                           LayerBlend blend) = 0;
    virtual void Present() = 0;

    // Reading back: the current target's pixels within area, rows from the top; empty where
    // nothing is kept.
    virtual std::vector<Color32> ReadPixels(const RectI& area) = 0;
    // All of them.
    std::vector<Color32> ReadPixels();
    // Writes the screen's pixels as a PNG; false (with a log line) when it cannot.
    virtual bool SaveScreenPng(const std::filesystem::path& file) = 0;

    // A quad of four corners given clockwise from the top-left, with the texture's part in
    // coordinates from 0 to 1 (top-left origin). Built on DrawGeometry.
    void DrawQuad(const Texture* texture, const Vertex (&corners)[4]);

protected:
    RenderBackend() = default;
};

}  // namespace engine::gfx
