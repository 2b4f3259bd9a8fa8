// Handing the camera's view to the world label.
#include "engine/ui/WorldTextRenderer.h"

#include "engine/ui/WorldTextLabel.h"

namespace engine::ui {

void WorldTextRenderer::Draw(const RenderView& view) {
    if (WorldTextLabel* l = label.Get(); l && l->IsActiveAndEnabled()) {
        l->DrawInWorld(view);
    }
}

}  // namespace engine::ui
