// Changing an interface rectangle's pivot without moving it on screen.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutRect.h"

class LayoutRectExtensions final {
public:
    // Nothing for a null target. The element's own scale and rotation, which turn it about its
    // pivot, are taken into account, and so are stretched anchors.
    static void SetPivot(engine::ui::LayoutRect* target, engine::Vector2 pivot);
};
