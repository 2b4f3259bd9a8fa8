// Draws its object on whole pixels while its logic keeps the exact position.
#pragma once

#include "engine/gfx/Camera.h"
#include "engine/loop/SystemList.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Event.h"
#include "engine/objects/Handle.h"
#include "engine/ui/LayoutRect.h"

// After every component's late update the world position (and, on an interface element, the
// anchored position) is snapped to the 1/16-unit grid; once a camera has rendered, both are put
// back. Each snap is undone exactly once, so later moves are never overwritten.
class PixelSnap final : public engine::Component {
public:
    PixelSnap() = default;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Snap();
    void Restore();

    engine::Vector3 lastPosition;
    engine::Vector2 lastUiPosition;
    engine::Handle<engine::ui::LayoutRect> rect;
    bool snapped_ = false;
    engine::SystemRegistration snapSystem_;
    engine::Registration<engine::Event<engine::Camera&>> restoreListener_;
};
