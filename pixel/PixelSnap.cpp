// Snapping before the cameras draw and putting back after.
#include "pixel/PixelSnap.h"

#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "pixel/PixelMath.h"
#include "pixel/VantorSettings.h"

void PixelSnap::Awake() {
    rect = GetComponent<engine::ui::LayoutRect>();
    // A system after the late updates rather than a late update of our own: no other component
    // may move the object between the snap and the render.
    snapSystem_ = engine::Engine::Current().AddSystem(engine::FramePhase::AfterLateUpdate, [this] {
        if (IsActiveAndEnabled()) Snap();
    });
    restoreListener_ =
        engine::Camera::OnPostRenderAny().Listen([this](engine::Camera&) { Restore(); });
}

void PixelSnap::OnDestroy() {
    Restore();
}

void PixelSnap::Snap() {
    if (snapped_) {
        Restore();  // no camera drew since the last snap
    }
    constexpr float grid = Vantor::VantorSettings::PIXEL_GRID;
    engine::GameObject& o = GetGameObject();
    lastPosition = o.Position();
    o.SetPosition(PixelMath::Snap(lastPosition, grid));
    if (engine::ui::LayoutRect* r = rect.Get()) {
        lastUiPosition = r->anchoredPosition;
        r->anchoredPosition = {PixelMath::Snap(lastUiPosition.x, grid),
                               PixelMath::Snap(lastUiPosition.y, grid)};
    }
    snapped_ = true;
}

void PixelSnap::Restore() {
    if (!snapped_) {
        return;
    }
    snapped_ = false;
    GetGameObject().SetPosition(lastPosition);
    if (engine::ui::LayoutRect* r = rect.Get()) {
        r->anchoredPosition = lastUiPosition;
    }
}
