// Assets read through core Resources.
#include "engine/platform/FolderAssets.h"

#include "core/Resources.h"

namespace engine {

// Passes both lookups straight to core Resources and hands back its answers unchanged, so the
// object holds no state of its own.
std::optional<std::string> FolderAssets::LoadText(std::string_view name) const {
    return Resources::LoadText(name);
}

std::optional<std::filesystem::path> FolderAssets::Find(
    std::string_view name, std::initializer_list<std::string_view> extensions) const {
    return Resources::Find(name, extensions);
}

}  // namespace engine
