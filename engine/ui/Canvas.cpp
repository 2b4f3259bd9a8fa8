// Laying out a canvas's elements, drawing them and finding the one under a point.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/PointerRouter.h"

namespace engine::ui {
namespace {

// Flattens the object tree under a canvas into a list of nodes, parents before children, with the
// group settings gathered on the way down. Drawing reads the list forwards and hit testing
// backwards, so the element drawn last is the first to take the pointer. Callers must take the
// canvas size and the pixel map from the same viewport, or presses would miss what is shown.
struct CanvasRegistry {
    Roster<Canvas> all;
};

Roster<Canvas>& Registry() {
    return Engine::Current().Local<CanvasRegistry>().all;
}

void Walk(const GameObject& object, const Affine2& toCanvas, const gfx::RectF& parentRect,
          float alpha, bool interactable, bool blocks, std::vector<Canvas::Node>& out) {
    for (GameObject* child : object.Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        float a = alpha;
        bool i = interactable;
        bool b = blocks;
        // A disabled group leaves the inherited values alone. A group on an object without a
        // LayoutRect still counts, because a, i and b go down in both recursions.
        if (const auto* group = child->GetComponent<CanvasGroup>(); group && group->Enabled()) {
            a *= group->alpha;
            i = i && group->interactable;
            b = b && group->blocksRaycasts;
        }
        const auto* layout = child->GetComponent<LayoutRect>();
        if (!layout) {
            // Not an element: its children are laid out in the same frame.
            Walk(*child, toCanvas, parentRect, a, i, b, out);
            continue;
        }
        // The rightmost map applies first: child frame to parent frame, then the parent's own map
        // to the canvas.
        const Affine2 childToCanvas = toCanvas * layout->ToParent(parentRect);
        const gfx::RectF rect = layout->RectInParent(parentRect);
        out.push_back({child, childToCanvas, rect, a, i, b});
        Walk(*child, childToCanvas, rect, a, i, b, out);
    }
}

}  // namespace

const std::vector<Canvas*>& Canvas::All() {
    return Registry().Members();
}

void Canvas::Awake() {
    listed_ = Registry().Add(this);
    PointerRouter::EnsureExists();
}

Vector2 Canvas::CanvasSize(const gfx::RectF& viewport) const {
    const float scale =
        std::min(viewport.width / referenceWidth, viewport.height / referenceHeight);
    // A 400 × 640 viewport with a 180 × 320 reference gives scale 2 and a 200 × 320 canvas. The
    // fallback avoids dividing by a zero scale when the viewport is empty.
    return scale > 0.0f ? Vector2{viewport.width / scale, viewport.height / scale}
                        : Vector2{referenceWidth, referenceHeight};
}

Affine2 Canvas::CanvasToPixels(const gfx::RectF& viewport) const {
    const float scale =
        std::min(viewport.width / referenceWidth, viewport.height / referenceHeight);
    // The negative scale flips y up to y down: in a 360 × 640 viewport at the origin, canvas (0,
    // 0) lands on pixel (0, 640) and (180, 320) on (360, 0).
    return {scale, 0.0f, 0.0f, -scale, viewport.x, viewport.y + viewport.height};
}

std::vector<Canvas::Node> Canvas::Layout(Vector2 canvasSize) const {
    std::vector<Node> nodes;
    Walk(GetGameObject(), Affine2{}, {0.0f, 0.0f, canvasSize.x, canvasSize.y}, 1.0f, true, true,
         nodes);
    // Each layout, whether for drawing, routing or a size query, also refreshes the buttons' group
    // state, which their tint reads later.
    for (const Node& n : nodes) {
        if (auto* button = n.object->GetComponent<Button>()) {
            button->SetGroupsAllowClicks(n.interactable);
        }
    }
    return nodes;
}

void Canvas::Draw(const RenderView& view) {
    const Affine2 toPixels = CanvasToPixels(view.viewport);
    for (const Node& node : Layout(CanvasSize(view.viewport))) {
        // This skips only the drawing: a fully faded element stays in the list and can still take
        // the pointer.
        if (node.alpha <= 0.0f) {
            continue;
        }
        for (Component* c : node.object->Components()) {
            auto* graphic = dynamic_cast<Graphic*>(c);
            if (graphic && graphic->GraphicEnabled()) {
                graphic->DrawUi(
                    {view.backend, toPixels * node.toCanvas, node.rect, node.alpha, toPixels.a});
            }
        }
    }
}

Camera* Canvas::ScreenCamera() const {
    const LayerMask mask = Layers::Mask(GetGameObject().Layer());
    Camera* best = nullptr;
    for (Camera* camera : Camera::All()) {
        if (camera->IsActiveAndEnabled() && !camera->TargetTexture() &&
            (camera->CullingMask() & mask) != 0 && (!best || camera->Depth() > best->Depth())) {
            best = camera;
        }
    }
    return best;
}

const Canvas::Node* Canvas::HitTest(const std::vector<Node>& nodes, Vector2 canvasPoint) const {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!it->blocksRaycasts) {
            continue;
        }
        bool takesPointer = it->object->GetComponent<Button>() != nullptr;
        for (const Component* c : it->object->Components()) {
            const auto* g = dynamic_cast<const Graphic*>(c);
            takesPointer = takesPointer || (g && g->GraphicEnabled() && g->raycastTarget);
        }
        // The test runs in the element's own frame, so rotated and scaled elements need no special
        // case, and a zero scale maps the point far outside the rectangle.
        const Vector2 local = it->toCanvas.Invert(canvasPoint);
        const gfx::RectF& r = it->rect;
        if (takesPointer && local.x >= r.x && local.y >= r.y && local.x < r.x + r.width &&
            local.y < r.y + r.height) {
            return &*it;
        }
    }
    return nullptr;
}

}  // namespace engine::ui
