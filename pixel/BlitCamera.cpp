// Clearing the screen, triggering the low-resolution render and copying its picture to the screen.
#include "pixel/BlitCamera.h"

#include "engine/gfx/Graphics.h"
#include "engine/objects/GameObject.h"
#include "pixel/PixelCamera.h"

using engine::Camera;

// Puts the low-resolution picture on the screen from its own camera's post-render hook. Awake sets
// that camera to clear to black and draw no objects, then adds the hook. When the clear is done,
// OnPostRender has the pixel camera render, reads the rectangles that render has just refreshed,
// and passes them with the texture to DrawTextureOnScreen, which turns them into one quad.
Camera* BlitCamera::Cam() {
    if (!_camera) {
        _camera = GetComponent<Camera>();
    }
    return _camera.Get();
}

void BlitCamera::Awake() {
    SetupCamera();
    if (Camera* cam = Cam()) {
        postRenderId_ = cam->onPostRender.Add([this](Camera&) { OnPostRender(); });
    }
}

void BlitCamera::OnDestroy() {
    FreeResources();
    if (Camera* cam = Cam()) {
        // The hook captures this, so it must not outlive the component.
        cam->onPostRender.Remove(postRenderId_);
    }
}

void BlitCamera::SetupCamera() {
    FreeResources();
    if (Camera* cam = Cam()) {
        cam->SetEnabled(true);
        cam->SetClearFlags(Camera::ClearFlags::SolidColor);
        cam->SetBackgroundColor(engine::Color::Black());
        cam->SetCullingMask(engine::Layers::NOTHING);
        // Our cameras are all orthographic: nothing to switch.
    }
}

void BlitCamera::FreeResources() {
    mat.reset();
}

void BlitCamera::OnPostRender() {
    PixelCamera* pixel = pixelCamera.Get();
    if (!pixel) {
        return;
    }
    // Rendering comes before the copy: it fills the texture and, through
    // PixelCamera::OnPostRender, adds the HUD and updates screenRect and textureRect. Copying
    // first would show the previous frame.
    if (Camera* cam = pixel->Cam()) {
        cam->Render();
    }
    if (pixel->renderTexture) {
        DrawTextureOnScreen(pixel->screenRect, *pixel->renderTexture, pixel->textureRect);
    }
}

void BlitCamera::DrawTextureOnScreen(const engine::gfx::RectF& screenRect,
                                     const engine::RenderTexture& texture,
                                     const engine::gfx::RectF& sourceRect) {
    if (!mat) {
        mat.emplace();
    }
    // Set anew for each copy, as SetupPixelRender may have replaced the texture; the pointer does
    // not own it.
    mat->mainTex = texture.Native();
    if (!mat->mainTex) {
        return;
    }
    engine::gfx::RenderBackend& backend = engine::gfx::Graphics::Backend();
    backend.SetTarget(nullptr);
    // Both rectangles count from the bottom-left; the backend's pixels and texture coordinates
    // count from the top-left.
    const auto screenHeight = static_cast<float>(backend.ScreenSize().height);
    const float left = screenRect.x;
    const float right = screenRect.x + screenRect.width;
    // On a screen 1080 high, a rectangle with y = 100 and height 900 gets top = 80 and bottom =
    // 980.
    const float top = screenHeight - (screenRect.y + screenRect.height);
    const float bottom = screenHeight - screenRect.y;
    const float u0 = sourceRect.x;
    const float u1 = sourceRect.x + sourceRect.width;
    // The canvas fills the bottom of the texture: 270 rows of 512 give v0 = 1 - 0.527 = 0.473 and
    // v1 = 1.
    const float v0 = 1.0f - (sourceRect.y + sourceRect.height);
    const float v1 = 1.0f - sourceRect.y;
    const engine::Color white = engine::Color::White();
    const engine::gfx::Vertex quad[4] = {{left, top, u0, v0, white},
                                         {right, top, u1, v0, white},
                                         {right, bottom, u1, v1, white},
                                         {left, bottom, u0, v1, white}};
    backend.DrawQuad(mat->mainTex, quad);
}
