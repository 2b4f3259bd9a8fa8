// Keeps a centred label of odd pixel width on whole pixels by widening its box by one pixel.
#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/ui/TextBlockLabel.h"

// On an interface label. A centred text of odd width in a box of even width would start half
// a pixel off the grid; the box (pivot moved to its bottom-left corner at creation) gets one
// pixel more then. A character the font lacks takes no room, as in the label's layout.
class PixelFontCenterFix final : public engine::Component {
public:
    PixelFontCenterFix() = default;

    void FixRect();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vector2 originalSize;
    engine::Handle<engine::ui::TextBlockLabel> text;
    std::string lastText;
};
