// Rendering one camera: clearing its viewport and drawing the renderers it sees, in order.
#include "engine/gfx/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Graphics.h"
#include "engine/gfx/Renderer.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"

namespace engine {
namespace {
// The engine's cameras and the hooks around each one's drawing.
struct CameraRegistry {
    Roster<Camera> all;
    Event<Camera&> preRender;
    Event<Camera&> postRender;
};

CameraRegistry& Cameras() {
    return Engine::Current().Local<CameraRegistry>();
}
}  // namespace

Event<Camera&>& Camera::OnPreRenderAny() {
    return Cameras().preRender;
}

Event<Camera&>& Camera::OnPostRenderAny() {
    return Cameras().postRender;
}

const std::vector<Camera*>& Camera::All() {
    return Cameras().all.Members();
}

// One camera must cover the whole area alone; two that each clear half do not count. The depth
// test is strict, so a camera asking about its own depth leaves out itself and its equals.
bool Camera::ScreenClearedOver(const gfx::RectF& viewport, std::optional<int> after) {
    const std::vector<Camera*>& cameras = All();
    return std::any_of(cameras.begin(), cameras.end(), [&](const Camera* c) {
        const gfx::RectF& v = c->viewport_;
        return c->IsActiveAndEnabled() && (!after || c->renderDepth_ > *after) && !c->target_ &&
               c->clearFlags_ == ClearFlags::SolidColor && v.x <= viewport.x && v.y <= viewport.y &&
               v.x + v.width >= viewport.x + viewport.width &&
               v.y + v.height >= viewport.y + viewport.height;
    });
}

void Camera::Awake() {
    listed_ = Cameras().all.Add(this);
    // Fixed together with the system's order below, so ScreenClearedOver compares the order
    // cameras really draw in, even after SetDepth.
    renderDepth_ = depth_;
    renderSystem_ = Engine::Current().AddSystem(
        FramePhase::Render,
        [this] {
            // The system stays registered while the camera is disabled, so the state is tested
            // each frame.
            if (IsActiveAndEnabled()) Render();
        },
        depth_);
}

RenderView Camera::View() const {
    gfx::RenderBackend& backend = gfx::Graphics::Backend();
    gfx::Size size = backend.ScreenSize();
    if (target_) {
        size = {target_->Width(), target_->Height()};
    }
    const auto w = static_cast<float>(size.width);
    const auto h = static_cast<float>(size.height);
    RenderView view;
    view.backend = &backend;
    view.camera = this;
    // Turns fractions from the bottom-left into pixels from the top-left. On an 800 by 600 target,
    // the viewport (0, 0.25, 1, 0.5) gives y = 600 - 0.75 * 600 = 150 and a height of 300.
    view.viewport = {viewport_.x * w, h - (viewport_.y + viewport_.height) * h, viewport_.width * w,
                     viewport_.height * h};
    const Vector3 p = GetGameObject().Position();
    view.center = {p.x, p.y};
    // orthographicSize_ is half the visible height: 300 pixels at size 5 make 300 / 10 = 30 pixels
    // per unit. Zero or less falls back to 1, which avoids the division.
    view.pixelsPerUnit =
        orthographicSize_ > 0.0f ? view.viewport.height / (2.0f * orthographicSize_) : 1.0f;
    return view;
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screenPixel) const {
    return View().PixelToWorld(screenPixel);
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    return View().WorldToPixel(world);
}

bool Camera::ViewportContainsScreenPoint(Vector2 p) const {
    const gfx::RectF v = View().viewport;
    // The right and bottom edges are excluded, so a point on the border between two adjoining
    // viewports belongs to just one.
    return p.x >= v.x && p.y >= v.y && p.x < v.x + v.width && p.y < v.y + v.height;
}

bool Camera::BeginPixelLayer(gfx::RenderBackend& backend, const RenderView& view) {
    // A layer pays only where an art pixel covers more than one screen pixel.
    constexpr float kLeastGain = 1.01f;
    if (target_ || artPixelsPerUnit_ <= 0.0f ||
        view.pixelsPerUnit < artPixelsPerUnit_ * kLeastGain) {
        return false;
    }
    // At 48 screen pixels and 16 art pixels per unit the scale is 3, so a 960 by 540 viewport gets
    // a 320 by 180 layer. The minimum of 1 keeps a tiny viewport from rounding to nothing.
    const float scale = view.pixelsPerUnit / artPixelsPerUnit_;
    const gfx::Size size{std::max(1, static_cast<int>(std::lround(view.viewport.width / scale))),
                         std::max(1, static_cast<int>(std::lround(view.viewport.height / scale)))};
    // Made the first time it is needed and kept for later frames.
    if (!layer_) layer_ = std::make_unique<gfx::PixelLayer>();
    return layer_->Begin(backend, view.viewport, size);
}

void Camera::Render() {
    if (rendering_) {
        return;  // a hook asked this camera to render again while it renders
    }
    rendering_ = true;
    gfx::RenderBackend& backend = gfx::Graphics::Backend();
    onPreRender.Invoke(*this);
    OnPreRenderAny().Invoke(*this);

    // The texture is created before Native() is asked for its handle.
    if (target_) {
        target_->Create();
    }
    backend.SetTarget(target_ ? target_->Native() : nullptr);
    const RenderView view = View();  // after the hooks: they may move the camera
    const gfx::RectI clip{static_cast<int>(std::lround(view.viewport.x)),
                          static_cast<int>(std::lround(view.viewport.y)),
                          static_cast<int>(std::lround(view.viewport.width)),
                          static_cast<int>(std::lround(view.viewport.height))};
    gfx::RenderBackend* draw = &backend;
    // From here the clip, the clear and the renderers all go to draw, which is the layer or the
    // backend itself. Only the backend pointer differs in drawView; its viewport and scale stay
    // those of the real target.
    const bool layered = BeginPixelLayer(backend, view);
    if (layered) draw = layer_.get();
    RenderView drawView = view;
    drawView.backend = draw;
    draw->SetClip(&clip);
    // A camera drawing after this one may clear all of it again: one clear is enough.
    if (clearFlags_ == ClearFlags::SolidColor &&
        (target_ || !ScreenClearedOver(viewport_, renderDepth_))) {
        // A texture target is cleared regardless, because ScreenClearedOver looks only at cameras
        // that draw to the screen.
        draw->Fill(clip, background_);
    }

    std::vector<Renderer*> visible;
    for (Renderer* r : Renderer::All()) {
        if (r->IsActiveAndEnabled() &&
            (cullingMask_ & Layers::Mask(r->GetGameObject().Layer())) != 0) {
            visible.push_back(r);
        }
    }
    // Overlays come after everything else whatever their order: an overlay of order 0 draws over a
    // plain renderer of order 50. The sort is stable, so equal orders keep their sequence from
    // Renderer::All().
    std::stable_sort(visible.begin(), visible.end(), [](const Renderer* a, const Renderer* b) {
        if (a->IsOverlay() != b->IsOverlay()) return b->IsOverlay();
        return a->SortingOrder() < b->SortingOrder();
    });
    for (Renderer* r : visible) {
        r->Draw(drawView);
    }
    // Ended before the post-render hooks, so they run after the layer's drawing is over.
    if (layered) layer_->End();
    backend.SetClip(nullptr);

    onPostRender.Invoke(*this);
    OnPostRenderAny().Invoke(*this);
    rendering_ = false;
}

}  // namespace engine
