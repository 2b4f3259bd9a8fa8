// A headless engine that draws its frames with SDL's software renderer, for tests that look at
// pixels.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/gfx/FramePresenter.h"
#include "engine/gfx/Graphics.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/platform/Services.h"
#include "engine/sdl/SdlRenderBackend.h"

namespace engine::testing {

class OffscreenHarness {
public:
    explicit OffscreenHarness(int width = 180, int height = 320)
        : backend_(sdl::SdlRenderBackend::CreateOffscreen(width, height)) {
        gfx::Graphics::SetBackend(backend_);
        Services::GetScreen().SetSize(width, height);
        FramePresenter::Install(runner_.GetEngine());
    }
    ~OffscreenHarness() { gfx::Graphics::SetBackend(nullptr); }
    OffscreenHarness(const OffscreenHarness&) = delete;
    OffscreenHarness& operator=(const OffscreenHarness&) = delete;

    HeadlessRunner& Runner() { return runner_; }
    sdl::SdlRenderBackend& Backend() { return *backend_; }

    // Runs a frame and reads the screen back.
    std::vector<gfx::Color32> Frame() {
        runner_.Step();
        backend_->SetTarget(nullptr);
        return backend_->ReadPixels();
    }
    gfx::Color32 At(const std::vector<gfx::Color32>& pixels, int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * backend_->ScreenSize().width + x];
    }

private:
    HeadlessRunner runner_;
    std::shared_ptr<sdl::SdlRenderBackend> backend_;
};

}  // namespace engine::testing
