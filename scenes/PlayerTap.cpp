// Finding an element's place on the screen through its canvas, and tapping it there.
#include "scenes/PlayerTap.h"

#include "engine/gfx/Camera.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputEvent.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Canvas.h"

// Turns an object into a window point and plays a finger's press and release there. Tap asks
// ScreenPoint for the place first; without one it returns a task that only answers false.
std::optional<engine::Vector2> PlayerTap::ScreenPoint(const engine::GameObject& target) {
    const auto* canvas = target.GetComponentInParent<engine::ui::Canvas>();
    if (!canvas || !target.ActiveInHierarchy()) return std::nullopt;
    const engine::Camera* camera = canvas->ScreenCamera();
    if (!camera) return std::nullopt;
    const engine::gfx::RectF viewport = camera->View().viewport;
    for (const engine::ui::Canvas::Node& node : canvas->Layout(canvas->CanvasSize(viewport))) {
        if (node.object != &target) continue;
        // The centre is in the node's own space: toCanvas carries it to canvas units first, and
        // CanvasToPixels then to the window.
        const engine::Vector2 centre{node.rect.x + node.rect.width * 0.5f,
                                     node.rect.y + node.rect.height * 0.5f};
        return canvas->CanvasToPixels(viewport).Apply(node.toCanvas.Apply(centre));
    }
    return std::nullopt;
}

namespace {

engine::Task<bool> TapAt(engine::Vector2 point) {
    engine::Input::Get().Push(engine::InputEvent::PointerDown(point));
    // Keeps press and release in separate frames, as with a real finger.
    co_await engine::WaitForNextFrame();
    engine::Input::Get().Push(engine::InputEvent::PointerUp(point));
    co_return true;
}

engine::Task<bool> Refused() {
    co_return false;
}

}  // namespace

engine::Task<bool> PlayerTap::Tap(const engine::GameObject& element) {
    // Tap is no coroutine: the element is read during the call, and only the point, held by value,
    // lives on across frames.
    const std::optional<engine::Vector2> point = ScreenPoint(element);
    return point ? TapAt(*point) : Refused();
}
