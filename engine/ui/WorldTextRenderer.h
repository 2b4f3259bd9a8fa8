// The renderer that draws a WorldTextLabel on its object for the cameras that see it.
#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/objects/Handle.h"

namespace engine::ui {

class WorldTextLabel;

// Made by the label when it wakes; draws nothing once the label has gone or is disabled. Its
// material's "_Color" (or its property block's) tints the whole text.
class WorldTextRenderer final : public Renderer {
public:
    WorldTextRenderer() = default;

    Handle<WorldTextLabel> label;

    void Draw(const RenderView& view) override;
};

}  // namespace engine::ui
