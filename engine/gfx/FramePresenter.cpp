// The first and last render systems of a frame.
#include "engine/gfx/FramePresenter.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/StartupTrace.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/loop/Engine.h"

namespace engine {
namespace {
// A camera that will clear the whole screen itself: clearing it first as well only costs time.
bool ACameraClearsTheScreen() {
    const std::vector<Camera*>& cameras = Camera::All();
    return std::any_of(cameras.begin(), cameras.end(), [](const Camera* c) {
        const gfx::RectF& v = c->Viewport();
        return c->IsActiveAndEnabled() && !c->TargetTexture() &&
               c->GetClearFlags() == Camera::ClearFlags::SolidColor && v.x <= 0.0f && v.y <= 0.0f &&
               v.x + v.width >= 1.0f && v.y + v.height >= 1.0f;
    });
}

// The first and last render systems, kept for the engine's life.
struct PresenterSystems {
    SystemRegistration clear;
    SystemRegistration present;
};
}  // namespace

void FramePresenter::Install(Engine& engine) {
    PresenterSystems& systems = engine.Local<PresenterSystems>();
    systems.clear = engine.AddSystem(
        FramePhase::Render,
        [] {
            gfx::RenderBackend& backend = gfx::Graphics::Backend();
            backend.SetTarget(nullptr);
            if (ACameraClearsTheScreen()) return;
            const gfx::Size size = backend.ScreenSize();
            backend.Fill({0, 0, size.width, size.height}, Color::Black());
        },
        std::numeric_limits<int>::min());
    systems.present = engine.AddSystem(
        FramePhase::Render,
        [] {
            gfx::RenderBackend& backend = gfx::Graphics::Backend();
            backend.SetTarget(nullptr);
            backend.Present();
            StartupTrace::Presented();
        },
        std::numeric_limits<int>::max());
}

}  // namespace engine
