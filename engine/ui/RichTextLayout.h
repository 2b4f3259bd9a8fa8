// Lays a parsed rich text out in a box: lines, word wrapping, alignment and pages.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/RichTextElement.h"

namespace engine::ui {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };
// Overflow: lines run past the box's bottom. Page: lines that do not fit start a new page.
enum class TextOverflow { Overflow, Page };

struct RichTextLayoutSettings {
    float boxWidth = 100.0f;
    float boxHeight = 100.0f;
    bool wrap = true;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    TextOverflow overflow = TextOverflow::Overflow;
    float lineHeight = 10.0f;
    float ascent = 8.0f;
    // Advance of a character (nothing when the font lacks it: it then takes no room) and of an
    // inline sprite, in the same units as the box.
    std::function<std::optional<float>(char32_t)> advance;
    std::function<float(const RichTextElement&)> spriteAdvance;
};

struct PlacedElement {
    int index = 0;   // into the parsed elements; also the character index pages report
    float x = 0.0f;  // from the box's left edge
    float y = 0.0f;  // top of its line, from the box's top edge, within its page
    float width = 0.0f;
    int line = 0;
    int page = 0;
};

struct TextPage {
    int firstCharacterIndex = 0;
    int lastCharacterIndex = 0;
};

struct RichTextLayoutResult {
    std::vector<PlacedElement> placed;  // every element that takes room or draws, in order
    std::vector<TextPage> pages;        // at least one
    int lineCount = 0;
    float preferredWidth = 0.0f;  // the widest line
};

class RichTextLayout final {
public:
    static RichTextLayoutResult Lay(const std::vector<RichTextElement>& elements,
                                    const RichTextLayoutSettings& settings);
};

}  // namespace engine::ui
