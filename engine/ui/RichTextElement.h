// One character or inline sprite of a rich text after its tags are read, with its colour.
#pragma once

#include <optional>
#include <string>

#include "engine/gfx/GfxTypes.h"

namespace engine::ui {

struct RichTextElement {
    char32_t character = 0;   // 0 for an inline sprite
    std::string spriteSheet;  // set for an inline sprite
    std::string spriteName;
    // The colour of the innermost open colour tag; nothing outside every tag (the label's colour).
    std::optional<Color> color;

    bool IsSprite() const { return !spriteName.empty(); }
};

}  // namespace engine::ui
