// Reads the tags of a rich text: colours and inline sprites; everything else is plain text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/RichTextElement.h"

namespace engine::ui {

// Tags understood:
//   <color=NAME>, <color="NAME">, <color=#rrggbb>, <color=#rrggbbaa> ... </color>
//   <sprite="SHEET" name="NAME">, <sprite name="NAME"> (the default sheet)
// A tag that is malformed or unknown stays in the text as it was written, so nothing the
// author wrote disappears. Invalid UTF-8 bytes read as U+FFFD.
class RichTextParser final {
public:
    static constexpr std::string_view kDefaultSpriteSheet = "font_icos";

    static std::vector<RichTextElement> Parse(std::string_view text);
    // "red", "#ff000080", "\"purple\"": the colour a colour tag names, if any.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine::ui
