// A camera's pixel-art layer: pictures drawn at the art's own resolution, scaled up to the screen.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/RenderBackend.h"

namespace engine::gfx {

// Stands between a camera's renderers and the backend while the camera draws to the screen at
// several screen pixels per art pixel. Renderers draw in screen pixels as ever; pictures go into
// a texture of the art's resolution instead, and that texture is scaled up (nearest) onto the
// viewport in one copy. Text glyphs (FullResolution textures) go to the screen at its own
// resolution. They wait until the layer is next copied out, as they lie over what the layer holds
// so far; a picture drawn over a waiting glyph copies the layer and draws the glyphs first, so
// that the order of drawing is kept, while pictures beside them do not, so that a screen of
// labels costs a copy or two, not one per label. A rectangle of plain colour over whole glyphs,
// such as a see-through dim over the screen, is blended into their colour instead of copying the
// layer under them. After a copy the layer starts clear, and what is
// drawn into it next is blended onto the screen by the following copy as it would have been
// blended there: the layer holds colours times their opacity, and the copy adds them over the
// screen darkened by that opacity.
class PixelLayer final : public RenderBackend {
public:
    PixelLayer() = default;

    // Starts a frame of a camera whose viewport (screen pixels, top-left origin) shows `size` art
    // pixels. False, drawing nothing through the layer, when its texture cannot be made.
    bool Begin(RenderBackend& screen, const RectF& viewport, Size size);
    // Copies what is left onto the screen; the screen is the backend's target again.
    void End();

    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& png) override;
    std::shared_ptr<Texture> CreateTexture(int width, int height, TextureKind kind) override;
    using RenderBackend::ReadPixels;
    using RenderBackend::UploadPixels;
    void UploadPixels(Texture& texture, const RectI& area,
                      std::span<const Color32> pixels) override;
    std::shared_ptr<Font> LoadFont(const std::filesystem::path& file, int pixelSize) override;
    Size ScreenSize() const override;
    void SetTarget(Texture* target) override;
    Size TargetSize() const override;
    void SetClip(const RectI* clip) override;
    void Fill(const RectI& rect, const Color& color) override;
    void FillBlended(const RectF& rect, const Color& color) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) override;
    void DrawLayer(const Texture& layer, const RectI& source, const RectF& destination,
                   LayerBlend blend) override;
    void Present() override;
    std::vector<Color32> ReadPixels(const RectI& area) override;
    bool SaveScreenPng(const std::filesystem::path& file) override;

private:
    void ToLayer();
    void ToScreen();
    // The clip asked for, on the current target: in art pixels on the layer.
    void ApplyClip();
    // Copies the part drawn since the last copy onto the screen and clears it in the layer, then
    // draws the glyphs that wait over it.
    void Flush();
    // Copies the layer out first when the layer pixels from left, top to right, bottom would lie
    // over a waiting glyph.
    void FlushIfOverGlyphs(float left, float top, float right, float bottom);
    void DrawGlyphsWaiting();
    // A rectangle of plain `color` (none: other geometry) about to be drawn at `screen` (its
    // corners, `layer` on the layer) is blended into the colour of the waiting glyphs it covers
    // instead, so that the layer need not be copied out under them first. False, changing
    // nothing, when it lies over part of a glyph or is not such a rectangle.
    bool ShadeGlyphsUnder(const std::optional<Color>& color, std::span<const Vertex> screen,
                          std::span<const Vertex> layer);
    // Clears the part of the layer left with colour by earlier copies.
    void CleanLayer();
    // Fills the layer with the camera's clear if it is still to be done.
    void ClearIfPending();
    // The geometry (in layer pixels) is an opaque picture over all the layer, untinted.
    bool CoversAllOpaquely(const Texture* texture, std::span<const Vertex> layer,
                           std::span<const int> indices) const;
    RectF LayerToScreen(const RectI& rect) const;
    // The layer pixels from left, top to right, bottom, rounded outward and within the layer.
    std::optional<RectI> LayerPixels(float left, float top, float right, float bottom) const;
    void Include(float left, float top, float right, float bottom);
    // The screen rectangle takes in the whole viewport.
    bool CoversViewport(const RectI& rect) const;

    RenderBackend* screen_ = nullptr;
    std::shared_ptr<Texture> texture_;
    RenderBackend* madeBy_ = nullptr;  // the backend the texture belongs to
    RectF viewport_;
    Size size_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    // Only whole scales copy a part of the layer: at other scales a part would round onto the
    // screen apart from the whole.
    bool partialCopies_ = false;
    bool onLayer_ = false;
    bool opaque_ = false;  // the layer is covered with opaque colour since the last copy
    std::optional<RectI> screenClip_;
    // The camera's clear of all the layer, done when the layer is next drawn into or copied out
    // unless what is drawn first is an opaque picture over all of it.
    std::optional<Color> pendingClear_;
    std::optional<RectI> drawn_;  // layer pixels drawn since the last copy
    // Layer pixels copied out but not yet cleared: cleared only before the next drawing into the
    // layer, so that a camera whose clear covers its layer has none cleared.
    std::optional<RectI> dirty_;
    // Glyphs drawn since the last copy, in order, each with the clip it was drawn with.
    struct WaitingGlyph {
        const Texture* texture = nullptr;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        std::optional<RectI> clip;
        RectF ink;                   // where it changes the screen, within its clip
        std::optional<RectI> cover;  // the layer pixels under that
    };
    std::vector<WaitingGlyph> glyphs_;
    std::vector<Vertex> glyphVertices_;
    std::vector<int> glyphIndices_;
    // Targets other than the screen that a renderer asked for, passed through unchanged.
    Texture* otherTarget_ = nullptr;
};

}  // namespace engine::gfx
