// The first and last render systems of a frame.
#include "engine/gfx/FramePresenter.h"

#include <limits>

#include "core/StartupTrace.h"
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
