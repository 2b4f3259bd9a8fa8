// The plain interface label: its text is shown exactly as written, tags included.
#pragma once

#include "engine/ui/TextBlockLabel.h"

namespace engine::ui {

class Label final : public TextBlockLabel {
public:
    Label() : TextBlockLabel(false) {}
};

}  // namespace engine::ui
