// Measuring the label's text and choosing its box width.
#include "pixel/PixelFontCenterFix.h"

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/ui/LayoutRect.h"
#include "pixel/LayoutRectExtensions.h"

namespace {

// Measures a centred label whenever its text changes and picks a box width of matching parity.
// Awake stores the original box size and moves the pivot to the bottom-left, so the extra pixel is
// added on the right. FixRect starts from the stored size each time, so repeated changes never add
// up.
bool IsBlank(const engine::ui::RichTextElement& e) {
    return !e.IsSprite() && (e.character == U' ' || e.character == U'\t' || e.character == U'\n' ||
                             e.character == U'\r');
}

}  // namespace

void PixelFontCenterFix::Awake() {
    text = GetComponent<engine::ui::TextBlockLabel>();
    if (auto* rect = GetComponent<engine::ui::LayoutRect>()) {
        originalSize = rect->sizeDelta;
        LayoutRectExtensions::SetPivot(rect, {0.0f, 0.0f});
    }
}

void PixelFontCenterFix::LateUpdate() {
    if (!text) {
        text = GetComponent<engine::ui::TextBlockLabel>();  // the label may come after us
    }
    const engine::ui::TextBlockLabel* label = text.Get();
    // lastText is updated only while the label is centred, so a label centred later is still
    // measured then.
    if (label && label->Text() != lastText &&
        label->horizontalAlignment == engine::ui::HorizontalAlignment::Center) {
        lastText = label->Text();
        FixRect();
    }
}

void PixelFontCenterFix::FixRect() {
    const engine::ui::TextBlockLabel* label = text.Get();
    auto* rect = GetComponent<engine::ui::LayoutRect>();
    if (!label || !rect) {
        return;
    }
    const auto& elements = label->Elements();
    // Blanks at both ends are left out of the width, those between words count; an empty or
    // all-blank text measures 0.
    std::size_t first = 0;
    std::size_t last = elements.size();
    while (first < last && IsBlank(elements[first])) ++first;
    while (last > first && IsBlank(elements[last - 1])) --last;
    float width = 0.0f;
    for (std::size_t i = first; i < last; ++i) {
        width += label->ElementAdvance(elements[i]);
    }
    // A width of 37.4 rounds to 37, so a box of 80 becomes 81; a width of 36 brings back 80.
    const bool odd = static_cast<long>(std::nearbyint(width)) % 2 != 0;
    rect->sizeDelta = odd ? engine::Vector2{originalSize.x + 1.0f, originalSize.y} : originalSize;
}
