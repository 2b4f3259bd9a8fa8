// Text assets held in memory, for tests that need a resource of their own (a broken "tr", say).
#pragma once

#include <map>
#include <string>

#include "engine/platform/Assets.h"

namespace engine {

// Text only: Find knows no files.
class MemoryAssets final : public Assets {
public:
    void SetText(std::string name, std::string text) { texts_[std::move(name)] = std::move(text); }

    std::optional<std::string> LoadText(std::string_view name) const override {
        auto it = texts_.find(name);
        if (it == texts_.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::filesystem::path> Find(
        std::string_view, std::initializer_list<std::string_view>) const override {
        return std::nullopt;
    }

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace engine
