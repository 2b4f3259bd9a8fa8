// A clipboard that lives in memory: the engine's default, and what tests read back.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Clipboard.h"

namespace engine {

class MemoryClipboard final : public Clipboard {
public:
    bool SetText(std::string_view text) override {
        text_ = text;
        return true;
    }
    std::string GetText() override { return text_; }

private:
    std::string text_;
};

}  // namespace engine
