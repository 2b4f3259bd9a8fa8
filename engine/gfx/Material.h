// The look a set of renderers shares: named colour properties, "_Color" the tint.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// Renderers hold a material by shared pointer, so a change to it shows on every renderer that
// shares it; a per-renderer change goes through a MaterialPropertyBlock instead.
class Material final {
public:
    static constexpr std::string_view COLOR = "_Color";

    // A white material, "_Color" set to white.
    Material();

    // An unset property reads white, the tint that changes nothing.
    Color GetColor(std::string_view property = COLOR) const;
    void SetColor(std::string_view property, const Color& color);

private:
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
