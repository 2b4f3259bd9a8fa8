// Handing the camera's view and the material's tint to the world label.
#include "engine/ui/WorldTextRenderer.h"

#include "engine/ui/WorldTextLabel.h"

namespace engine::ui {

void WorldTextRenderer::Draw(const RenderView& view) {
    if (WorldTextLabel* l = label.Get(); l && l->IsActiveAndEnabled()) {
        l->DrawInWorld(view, EffectiveColor());
    }
}

}  // namespace engine::ui
