// The cameras of a scene on the portrait view: the view itself, and the bars beside it.
#pragma once

#include "engine/gfx/Camera.h"

class ViewCameras final {
public:
    ViewCameras() = delete;

    // A camera letterboxing the portrait view into the screen, drawing the layers of `mask` over
    // the backdrop's colour.
    static engine::Camera* View(const char* name,
                                engine::LayerMask mask = engine::Layers::EVERYTHING);
    // Under every view camera: fills the bars a window of another shape leaves beside the view
    // with the backdrop's deepest shade instead of black.
    static engine::Camera* Bars();
};
