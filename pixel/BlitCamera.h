// The screen camera of a PixelCamera: clears the screen, has it render, copies its texture over.
#pragma once

#include <optional>

#include "engine/gfx/Camera.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

class PixelCamera;

// Its own camera draws no scene objects (empty culling mask) and clears to black; right after
// it has drawn, the pixel camera renders into its texture and the texture is drawn on the screen.
class BlitCamera final : public engine::Component {
public:
    BlitCamera() = default;

    engine::Handle<PixelCamera> pixelCamera;

    void SetupCamera();
    // The sourceRect part of texture (fractions from its bottom-left) into screenRect (screen
    // pixels from the bottom-left), one texture pixel to whole screen pixels, unfiltered.
    void DrawTextureOnScreen(const engine::gfx::RectF& screenRect,
                             const engine::RenderTexture& texture,
                             const engine::gfx::RectF& sourceRect);
    void FreeResources();

    engine::Camera* Cam();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The copy's only state: which texture it shows ("_MainTex"). The backend's quads are
    // already unlit and nearest-filtered, so no shader is needed.
    struct Material {
        const engine::gfx::Texture* mainTex = nullptr;
    };

    void OnPostRender();

    std::optional<Material> mat;
    engine::Handle<engine::Camera> _camera;
    engine::ListenerId postRenderId_ = 0;
};
