// Colour overrides of one renderer.
#include "engine/gfx/MaterialPropertyBlock.h"

namespace engine {

// Colours live in a map by property name; a read tells an unset property from one set to white,
// and writes add or replace.
std::optional<Color> MaterialPropertyBlock::GetColor(std::string_view property) const {
    const auto it = colors_.find(property);
    if (it == colors_.end()) return std::nullopt;
    return it->second;
}

void MaterialPropertyBlock::SetColor(std::string_view property, const Color& color) {
    colors_.insert_or_assign(std::string(property), color);
}

}  // namespace engine
