// Routes each pointer press to the topmost clickable interface element, else to the world.
#pragma once

#include <optional>
#include <vector>

#include "engine/loop/Roster.h"
#include "engine/loop/SystemList.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace engine::ui {

class Button;

// One per engine, on an object of its own that survives scene loads; canvases make it when they
// wake. Runs right after the input events: a press over an interface element that takes the
// pointer stops there (a button of it is clicked if the groups above allow); otherwise the
// topmost camera on the screen whose viewport holds the point turns it into a world point and
// the collider there (the highest sorting order of a sprite on its object wins) is pressed.
class PointerRouter final : public Component {
public:
    PointerRouter() = default;

    static void EnsureExists();
    // Routes one press now, as the frame would (for callers that feed presses themselves).
    void RoutePress(Vector2 screenPixel);

protected:
    void Awake() override;

private:
    void RouteFrame();
    bool PressInterface(Vector2 screenPixel);
    void PressWorld(Vector2 screenPixel);

    std::vector<Handle<Button>> pressed_;
    Registration<Roster<PointerRouter>> listed_;
    SystemRegistration routeSystem_;
};

}  // namespace engine::ui
