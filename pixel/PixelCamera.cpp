// Setting up the low-resolution render, snapping the camera for it and placing its picture.
#include "pixel/PixelCamera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Log.h"
#include "engine/gfx/Layers.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Services.h"
#include "pixel/BlitCamera.h"
#include "pixel/PixelSettings.h"

using engine::Camera;
using engine::gfx::RectF;

namespace {

// Renders a small canvas into the bottom-left part of a power-of-two texture and works out where
// that picture goes on the screen. SetupPixelRender, first run from Start, makes the texture,
// points the world and HUD cameras at it, disables both and hooks the world camera. When the blit
// camera calls Render() on that camera, OnPreRender snaps the object to the pixel grid;
// OnPostRender puts it back, draws the HUD into the same texture and refreshes the two rectangles
// the blit camera reads next.
constexpr float kPixel = 1.0f / PixelSettings::PIXELS_PER_UNIT;
// Half a pixel is added only where the graphics interface samples at pixel corners (Direct3D 9);
// our backends sample at pixel centres.
constexpr float kHalfPixelOffset = 0.0f;

RectF Centred(float scale, int canvasWidth, int canvasHeight, int screenWidth, int screenHeight) {
    const float w = scale * static_cast<float>(canvasWidth);
    const float h = scale * static_cast<float>(canvasHeight);
    return {(static_cast<float>(screenWidth) - w) * 0.5f,
            (static_cast<float>(screenHeight) - h) * 0.5f, w, h};
}

}  // namespace

// 270 gives 512, 256 stays 256, and zero or less gives 1. The bound ends the doubling at 1 << 30,
// the largest power of two a 32-bit int holds; one more shift would overflow.
int PixelCamera::NextNearestPowerOf2(int value) {
    int power = 1;
    while (power < value && power <= (1 << 29)) {
        power <<= 1;
    }
    return power;
}

RectF PixelCamera::ScreenRectFor(StretchMode mode, int canvasWidth, int canvasHeight,
                                 int screenWidth, int screenHeight) {
    const auto sw = static_cast<float>(screenWidth);
    const auto sh = static_cast<float>(screenHeight);
    switch (mode) {
        case StretchMode::FULL:
            return {0.0f, 0.0f, sw, sh};
        case StretchMode::FULL_KEEP_ASPECT: {
            // The tighter side sets the scale. A 480 × 270 canvas on 1920 × 1200 has the narrower
            // screen (1.6 against 1.78), so the scale is 1920 / 480 = 4 and the picture is 1920 ×
            // 1080 at y = 60.
            const bool wider =
                sw / sh >= static_cast<float>(canvasWidth) / static_cast<float>(canvasHeight);
            const float scale = wider ? sh / static_cast<float>(canvasHeight)
                                      : sw / static_cast<float>(canvasWidth);
            return Centred(scale, canvasWidth, canvasHeight, screenWidth, screenHeight);
        }
        case StretchMode::PIXEL_PERFECT: {
            // Integer division keeps only whole scales: 480 × 270 on 1366 × 768 gives 2 both ways,
            // so 960 × 540 at (203, 114). On a screen smaller than the canvas the quotient is 0
            // and becomes 1; the picture then overhangs the screen and its x or y is negative.
            int scale = std::min(screenWidth / canvasWidth, screenHeight / canvasHeight);
            if (scale < 2) {
                scale = 1;
            }
            return Centred(static_cast<float>(scale), canvasWidth, canvasHeight, screenWidth,
                           screenHeight);
        }
        case StretchMode::NONE:
            break;
    }
    return Centred(1.0f, canvasWidth, canvasHeight, screenWidth, screenHeight);
}

Camera* PixelCamera::Cam() {
    if (!_camera) {
        _camera = GetComponent<Camera>();
    }
    return _camera.Get();
}

void PixelCamera::Start() {
    SetupPixelRender();
}

void PixelCamera::OnDestroy() {
    UnloadRenderTexture();
    if (Camera* hooked = hooked_.Get()) {
        hooked->onPreRender.Remove(preRenderId_);
        hooked->onPostRender.Remove(postRenderId_);
    }
}

bool PixelCamera::KeepValidSize() {
    if (width >= 1 && height >= 1) {
        validWidth_ = width;
        validHeight_ = height;
        return true;
    }
    // Both valid sizes are stored together, so testing one is enough.
    if (validWidth_ < 1) return false;
    Log::Warning("PixelCamera: a canvas of " + std::to_string(width) + " × " +
                 std::to_string(height) + " pixels cannot be drawn; keeping " +
                 std::to_string(validWidth_) + " × " + std::to_string(validHeight_));
    width = validWidth_;
    height = validHeight_;
    return true;
}

void PixelCamera::SetupPixelRender() {
    if (!KeepValidSize()) {
        UnloadRenderTexture();
        Log::Error("PixelCamera: the canvas must be at least 1 × 1 pixels");
        return;
    }
    // Detaches the old texture from the cameras before a new one takes its place; on the first run
    // there is none and this does nothing.
    UnloadRenderTexture();
    const int textureWidth = NextNearestPowerOf2(width);
    const int textureHeight = NextNearestPowerOf2(height);
    renderTexture = std::make_shared<engine::RenderTexture>(textureWidth, textureHeight);
    renderTexture->Create();

    // Only the canvas part of the texture is drawn to: 480 × 270 in 512 × 512 gives a viewport of
    // 0.9375 × 0.527.
    const RectF viewport{0.0f, 0.0f, static_cast<float>(width) / static_cast<float>(textureWidth),
                         static_cast<float>(height) / static_cast<float>(textureHeight)};
    // Half the canvas height in world units, so that one canvas pixel covers exactly kPixel units.
    const float halfHeight = static_cast<float>(height) * 0.5f * kPixel;
    if (Camera* cam = Cam()) {
        cam->SetEnabled(false);  // rendered on demand by the blit camera
        cam->SetClearFlags(Camera::ClearFlags::SolidColor);
        cam->SetOrthographicSize(halfHeight);
        cam->SetViewport(viewport);
        cam->SetTargetTexture(renderTexture);
        // The UI layer is taken out here whether or not there is a HUD camera, which draws that
        // layer alone.
        cam->SetCullingMask(cam->CullingMask() & ~engine::Layers::Mask(engine::Layers::UI));
        // Setup may run again, but each camera is hooked once. With the hooks doubled, the second
        // OnPreRender would save the already snapped position as the exact one.
        if (hooked_ != cam) {
            hooked_ = cam;
            preRenderId_ = cam->onPreRender.Add([this](Camera&) { OnPreRender(); });
            postRenderId_ = cam->onPostRender.Add([this](Camera&) { OnPostRender(); });
        }
    }
    if (Camera* hud = HUDCamera.Get()) {
        hud->SetEnabled(false);
        hud->SetTargetTexture(renderTexture);
        hud->SetViewport(viewport);
        // The HUD goes over the world picture already in the texture; a clear would wipe it.
        hud->SetClearFlags(Camera::ClearFlags::Nothing);
        hud->SetOrthographicSize(halfHeight);
        hud->SetCullingMask(engine::Layers::Mask(engine::Layers::UI));
    }
    if (!blitCamera) {
        engine::GameObject* child = engine::GameObject::Create("BlitCamera", &GetGameObject());
        // The camera is added before the BlitCamera, whose Awake looks for it on the same object
        // to set it up and hook it.
        child->AddComponent<Camera>();
        blitCamera = child->AddComponent<BlitCamera>();
    }
    blitCamera->pixelCamera = this;
}

void PixelCamera::UnloadRenderTexture() {
    if (!renderTexture) {
        return;
    }
    // A camera that has since been given another target keeps it.
    if (Camera* cam = Cam(); cam && cam->TargetTexture() == renderTexture) {
        cam->SetTargetTexture(nullptr);
    }
    if (Camera* hud = HUDCamera.Get(); hud && hud->TargetTexture() == renderTexture) {
        hud->SetTargetTexture(nullptr);
    }
    renderTexture->Release();
    renderTexture.reset();
}

void PixelCamera::UpdateRects() {
    // Without a valid size both rectangles stay as they were, which keeps zero out of the
    // divisions in ScreenRectFor.
    if (!KeepValidSize()) return;
    if (renderTexture) {
        textureRect = {0.0f, 0.0f,
                       static_cast<float>(width) / static_cast<float>(renderTexture->Width()),
                       static_cast<float>(height) / static_cast<float>(renderTexture->Height())};
    }
    const engine::Screen& screen = engine::Services::GetScreen();
    screenRect = ScreenRectFor(stretchMode, width, height, screen.Width(), screen.Height());
}

void PixelCamera::OnPreRender() {
    engine::GameObject& o = GetGameObject();
    lastPosition = o.Position();
    // Rounds to the nearest whole pixel: if a unit had 16 pixels, x = 1.03 would be 16.48, rounded
    // to 16, and the camera would stand at 1.0. z is left alone.
    const float nx = std::nearbyint(lastPosition.x * PixelSettings::PIXELS_PER_UNIT);
    const float ny = std::nearbyint(lastPosition.y * PixelSettings::PIXELS_PER_UNIT);
    o.SetPosition({nx * kPixel + kHalfPixelOffset, ny * kPixel + kHalfPixelOffset, lastPosition.z});
}

void PixelCamera::OnPostRender() {
    // Without this the rounding would stick, and movement of less than half a pixel per frame
    // would be lost each time.
    GetGameObject().SetPosition(lastPosition);
    if (Camera* hud = HUDCamera.Get()) {
        hud->Render();
    }
    // Runs inside the blit camera's Render() call, so a changed screen size or stretch mode
    // already counts for this frame's copy.
    UpdateRects();
}
