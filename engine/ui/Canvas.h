// The root of interface elements: lays them out on a reference canvas and draws them over a camera.
#pragma once

#include <vector>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "engine/ui/Affine2.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// The reference canvas (180 × 320 by default) is scaled by one factor to fit each camera's
// viewport that sees the canvas's layer, centred; the canvas then spans the whole viewport in
// reference units, so stretched anchors reach the viewport's edges. Elements are the active
// descendants with a LayoutRect, drawn in hierarchy order (later ones in front).
class Canvas final : public Renderer {
public:
    struct Node {
        GameObject* object = nullptr;
        Affine2 toCanvas;  // the element's frame to canvas units (origin bottom-left, y up)
        gfx::RectF rect;   // in the element's frame
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    Canvas() = default;

    float referenceWidth = 180.0f;
    float referenceHeight = 320.0f;

    bool IsOverlay() const override { return true; }
    void Draw(const RenderView& view) override;

    // The canvas laid over a viewport: its size in reference units and the map to target pixels.
    Vector2 CanvasSize(const gfx::RectF& viewport) const;
    Affine2 CanvasToPixels(const gfx::RectF& viewport) const;
    std::vector<Node> Layout(Vector2 canvasSize) const;

    // The camera that shows the canvas on the screen, if any (pointer presses come from there).
    Camera* ScreenCamera() const;
    // The topmost element under a screen point that takes the pointer; null if none.
    const Node* HitTest(const std::vector<Node>& nodes, Vector2 canvasPoint) const;

    static const std::vector<Canvas*>& All();

protected:
    void Awake() override;

private:
    Registration<Roster<Canvas>> listed_;
};

}  // namespace engine::ui
