// A link opener for tests: records the links in order and opens nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/LinkOpener.h"

namespace engine {

class RecordingLinkOpener final : public LinkOpener {
public:
    bool Open(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace engine
