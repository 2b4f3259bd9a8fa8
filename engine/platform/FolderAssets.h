// The packaged resources folder (core Resources): the default source of assets.
#pragma once

#include "engine/platform/Assets.h"

namespace engine {

class FolderAssets final : public Assets {
public:
    std::optional<std::string> LoadText(std::string_view name) const override;
    std::optional<std::filesystem::path> Find(
        std::string_view name, std::initializer_list<std::string_view> extensions) const override;
};

}  // namespace engine
