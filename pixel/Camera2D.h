// Letterboxes the portrait 11.25 × 20 unit view in the screen, whatever its shape.
#pragma once

#include "engine/gfx/Camera.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace Vantor {

class Camera2D final : public engine::Component {
public:
    Camera2D() = default;

    // The viewport that shows the view on a W × H screen: bars left and right on a screen wider
    // than 9:16, above and below on a narrower one.
    static engine::gfx::RectF ViewportFor(int width, int height);
    void UpdateView();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::Camera> _cam;
    int oldScreenWidth = 0;
    int oldScreenHeight = 0;
};

}  // namespace Vantor
