// An orthographic camera: what part of the world it shows, where on its target, and which layers.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/gfx/Layers.h"
#include "engine/gfx/PixelLayer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/RenderView.h"
#include "engine/loop/Roster.h"
#include "engine/loop/SystemList.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/Event.h"

namespace engine {

// An enabled camera renders once a frame in the render phase, lower depth first (its depth is
// read when it wakes); a disabled one renders only when asked (Render()). It looks along -z from
// its object's position, orthographicSize world units from its centre to its top edge.
class Camera final : public Component {
public:
    enum class ClearFlags { SolidColor, Nothing };

    Camera() = default;

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    // Fractions of the target from its bottom-left corner, as (x, y, width, height).
    const gfx::RectF& Viewport() const { return viewport_; }
    void SetViewport(const gfx::RectF& viewport) { viewport_ = viewport; }
    LayerMask CullingMask() const { return cullingMask_; }
    void SetCullingMask(LayerMask mask) { cullingMask_ = mask; }
    ClearFlags GetClearFlags() const { return clearFlags_; }
    void SetClearFlags(ClearFlags flags) { clearFlags_ = flags; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    // Null: the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    // Art pixels per world unit of the pictures it shows; 0 (the default) for none. Drawing to
    // the screen at more pixels per unit than that, it draws pictures at the art's resolution
    // and scales them up in one copy (gfx::PixelLayer); text keeps the screen's resolution.
    float ArtPixelsPerUnit() const { return artPixelsPerUnit_; }
    void SetArtPixelsPerUnit(float pixelsPerUnit) { artPixelsPerUnit_ = pixelsPerUnit; }

    // Draws the camera's layers now: pre-render hooks, clear, renderers, post-render hooks.
    void Render();

    // The mapping of its current target; screen points are pixels from the top-left corner.
    RenderView View() const;
    Vector3 ScreenToWorldPoint(Vector2 screenPixel) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
    bool ViewportContainsScreenPoint(Vector2 screenPixel) const;

    // Run with the camera as it is about to draw and right after; the target is still set.
    Event<Camera&> onPreRender;
    Event<Camera&> onPostRender;
    // The same for every camera (the pixel snapping helpers put objects back here).
    static Event<Camera&>& OnPreRenderAny();
    static Event<Camera&>& OnPostRenderAny();

    // Live cameras in creation order.
    static const std::vector<Camera*>& All();
    // Some active camera that draws to the screen after cameras of depth `after` (every camera
    // when none) clears it over the whole of `viewport` (fractions, as SetViewport takes): what is
    // drawn there before is never seen.
    static bool ScreenClearedOver(const gfx::RectF& viewport, std::optional<int> after);

protected:
    void Awake() override;

private:
    // Starts drawing this frame through the pixel layer; false when it draws straight.
    bool BeginPixelLayer(gfx::RenderBackend& backend, const RenderView& view);

    float orthographicSize_ = 5.0f;
    gfx::RectF viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    LayerMask cullingMask_ = Layers::EVERYTHING;
    ClearFlags clearFlags_ = ClearFlags::SolidColor;
    Color background_ = Color::Black();
    std::shared_ptr<RenderTexture> target_;
    int depth_ = 0;
    int renderDepth_ = 0;  // the depth it renders at: its depth when it woke
    float artPixelsPerUnit_ = 0.0f;
    std::unique_ptr<gfx::PixelLayer> layer_;
    bool rendering_ = false;
    Registration<Roster<Camera>> listed_;
    SystemRegistration renderSystem_;
};

}  // namespace engine
