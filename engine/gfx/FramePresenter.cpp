// The first and last render systems of a frame.
#include "engine/gfx/FramePresenter.h"

#include <limits>
#include <optional>

#include "core/StartupTrace.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/loop/Engine.h"

namespace engine {
namespace {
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
            // A camera that will clear the whole screen itself: clearing it first as well only
            // costs time.
            if (Camera::ScreenClearedOver({0.0f, 0.0f, 1.0f, 1.0f}, std::nullopt)) return;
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
