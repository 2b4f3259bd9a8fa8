// The interface label that reads colour tags and inline sprite tags.
#pragma once

#include "engine/ui/TextBlockLabel.h"

namespace engine::ui {

class RichTextLabel final : public TextBlockLabel {
public:
    RichTextLabel() : TextBlockLabel(true) {}
};

}  // namespace engine::ui
