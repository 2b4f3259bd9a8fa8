// Colour properties of a shared material.
#include "engine/gfx/Material.h"

namespace engine {

// Colours live in a map by property name, seeded with the tint; reads fall back to white, and
// writes add or replace.
Material::Material() {
    colors_.emplace(COLOR, Color::White());
}

Color Material::GetColor(std::string_view property) const {
    const auto it = colors_.find(property);
    return it == colors_.end() ? Color::White() : it->second;
}

void Material::SetColor(std::string_view property, const Color& color) {
    colors_.insert_or_assign(std::string(property), color);
}

}  // namespace engine
