// Renders the world at a fixed low resolution into a texture and shows it scaled on the screen.
#pragma once

#include <memory>

#include "engine/gfx/Camera.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

class BlitCamera;

// On an object that carries a camera. Before the first frame it points that camera (and the
// optional HUD camera, which draws only the "UI" layer) at a texture of the next powers of two
// above width × height, and makes a child "BlitCamera" that each frame clears the screen, asks
// this camera to render and copies the used part of the texture to screenRect. While it renders
// the camera stands on the pixel grid; its exact position is back right after.
class PixelCamera final : public engine::Component {
public:
    enum class StretchMode { NONE = 0, FULL = 1, FULL_KEEP_ASPECT = 2, PIXEL_PERFECT = 3 };

    PixelCamera() = default;

    StretchMode stretchMode = StretchMode::NONE;
    int width = 480;
    int height = 270;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    engine::Handle<engine::Camera> HUDCamera;
    // In screen pixels from the bottom-left corner, and in texture fractions from its bottom-left.
    engine::gfx::RectF screenRect{0.0f, 0.0f, 1.0f, 1.0f};
    engine::gfx::RectF textureRect{0.0f, 0.0f, 1.0f, 1.0f};

    // The smallest power of two >= value, from 1.
    static int NextNearestPowerOf2(int value);
    // Where a canvas of canvasWidth × canvasHeight goes on a screenWidth × screenHeight screen.
    static engine::gfx::RectF ScreenRectFor(StretchMode mode, int canvasWidth, int canvasHeight,
                                            int screenWidth, int screenHeight);

    // (Re)creates the texture and points the cameras at it; a new width or height counts only here.
    // A size below 1 × 1 keeps the last valid one (and is refused before there is one).
    void SetupPixelRender();
    // From the screen size (Services::GetScreen()) and the stretch mode.
    void UpdateRects();
    void UnloadRenderTexture();

    engine::Camera* Cam();
    BlitCamera* Blit() const { return blitCamera.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // A width or height below one pixel, set at run time, would divide by zero: the last valid
    // size comes back. False while there has never been a valid one.
    bool KeepValidSize();
    void OnPreRender();
    void OnPostRender();

    engine::Vector3 lastPosition;
    int validWidth_ = 0;
    int validHeight_ = 0;
    engine::Handle<BlitCamera> blitCamera;
    engine::Handle<engine::Camera> _camera;
    engine::Handle<engine::Camera> hooked_;  // the camera whose render hooks call us
    engine::ListenerId preRenderId_ = 0;
    engine::ListenerId postRenderId_ = 0;
};
