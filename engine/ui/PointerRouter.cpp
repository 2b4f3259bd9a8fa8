// Pointer presses to interface buttons first, then to pressable objects in the world.
#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/loop/Engine.h"
#include "engine/objects/Collider.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerPressHandler.h"

namespace engine::ui {
namespace {

// Turns the frame's input events into button clicks or world presses. A press tries the canvases
// from the highest sorting order down, and the first element that takes it ends the search, even
// if it holds no button. Only when no canvas claims it do the cameras look for a collider, from
// the highest depth down. Pressed buttons are remembered as handles until a pointer goes up.
struct LiveRouters {
    Roster<PointerRouter> live;
};

Roster<PointerRouter>& Live() {
    return Engine::Current().Local<LiveRouters>().live;
}

// Only x and y count, so a collider is hit at whatever depth it lies. A sphere keeps its radius in
// halfExtents.x: with radius 2, a point at offset (1, 1) is inside, as 2 <= 4.
bool Contains(const Collider::Shape& s, Vector3 p) {
    if (s.sphere) {
        const float dx = p.x - s.center.x, dy = p.y - s.center.y;
        return dx * dx + dy * dy <= s.halfExtents.x * s.halfExtents.x;
    }
    return std::abs(p.x - s.center.x) <= s.halfExtents.x &&
           std::abs(p.y - s.center.y) <= s.halfExtents.y;
}

// An object without a sprite ranks as 0, above sprites with a negative order.
int SortingOrderOf(const GameObject& o) {
    const auto* sprite = o.GetComponent<SpriteRenderer>();
    return sprite ? sprite->SortingOrder() : 0;
}

}  // namespace

void PointerRouter::EnsureExists() {
    if (Live().Members().empty()) {
        GameObject* object = GameObject::Create("PointerRouter");
        object->SurviveSceneLoads();
        object->AddComponent<PointerRouter>();
    }
}

void PointerRouter::Awake() {
    // Joining the roster is what EnsureExists checks, so canvases that wake later make no second
    // router.
    listed_ = Live().Add(this);
    routeSystem_ = Engine::Current().AddSystem(FramePhase::AfterInput, [this] { RouteFrame(); });
}

void PointerRouter::RouteFrame() {
    // Events are handled in their order, so a press and release within one frame still clicks the
    // button and leaves it released.
    for (const InputEvent& e : Input::Get().FrameEvents()) {
        if (e.type == InputEvent::Type::PointerDown) {
            RoutePress(e.position);
        } else if (e.type == InputEvent::Type::PointerUp) {
            // One release frees all held buttons, whichever pointer went up. A button destroyed
            // since its press leaves an empty handle, which is skipped.
            for (const Handle<Button>& b : pressed_) {
                if (b) b->Release();
            }
            pressed_.clear();
        }
    }
}

void PointerRouter::RoutePress(Vector2 screenPixel) {
    if (!PressInterface(screenPixel)) {
        PressWorld(screenPixel);
    }
}

bool PointerRouter::PressInterface(Vector2 screenPixel) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : Canvas::All()) {
        if (c->IsActiveAndEnabled()) canvases.push_back(c);
    }
    // A stable sort keeps canvases of equal order in their registered order.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortingOrder() > b->SortingOrder();
    });
    for (Canvas* canvas : canvases) {
        Camera* camera = canvas->ScreenCamera();
        if (!camera || !camera->ViewportContainsScreenPoint(screenPixel)) {
            continue;
        }
        const gfx::RectF viewport = camera->View().viewport;
        // Point and layout both come from this camera's viewport, so they share the same canvas
        // units.
        const Vector2 point = canvas->CanvasToPixels(viewport).Invert(screenPixel);
        const auto nodes = canvas->Layout(canvas->CanvasSize(viewport));
        const Canvas::Node* hit = canvas->HitTest(nodes, point);
        if (!hit) {
            continue;
        }
        if (auto* button = hit->object->GetComponent<Button>();
            button && button->IsActiveAndEnabled()) {
            // The button is remembered before its click runs, since a click listener may destroy
            // it. One that refuses the press is remembered too, and releasing it does no harm.
            pressed_.emplace_back(button);
            button->Press(hit->interactable);
        }
        return true;
    }
    return false;
}

void PointerRouter::PressWorld(Vector2 screenPixel) {
    std::vector<Camera*> cameras;
    for (Camera* c : Camera::All()) {
        if (c->IsActiveAndEnabled() && !c->TargetTexture() &&
            c->ViewportContainsScreenPoint(screenPixel)) {
            cameras.push_back(c);
        }
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() > b->Depth(); });
    for (Camera* camera : cameras) {
        const Vector3 world = camera->ScreenToWorldPoint(screenPixel);
        PointerPressHandler* best = nullptr;
        int bestOrder = 0;
        for (Scene* scene : SceneManager::Get().LoadedScenes()) {
            for (GameObject* root : scene->RootObjects()) {
                for (Collider* collider : root->GetComponentsInChildren<Collider>()) {
                    const GameObject& o = collider->GetGameObject();
                    if (!collider->Enabled() ||
                        (camera->CullingMask() & Layers::Mask(o.Layer())) == 0 ||
                        !Contains(collider->WorldShape(), world)) {
                        continue;
                    }
                    for (Component* c : o.Components()) {
                        auto* handler = dynamic_cast<PointerPressHandler*>(c);
                        // The first handler found is taken even with a negative order; after that
                        // only a strictly higher order replaces it, so ties go to the earlier one.
                        if (handler && c->IsActiveAndEnabled() &&
                            (!best || SortingOrderOf(o) > bestOrder)) {
                            best = handler;
                            bestOrder = SortingOrderOf(o);
                        }
                    }
                }
            }
        }
        // The handler runs after the search has ended and nothing is read afterwards, so it may
        // change the scene. A camera that finds no handler passes the press to the next one down.
        if (best) {
            best->OnPointerPress(world);
            return;
        }
    }
}

}  // namespace engine::ui
