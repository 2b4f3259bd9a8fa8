// Per-renderer overrides of material properties, applied with Renderer::SetPropertyBlock.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// A plain value: the renderer keeps its own copy, so changing a block after applying it changes
// nothing until it is applied again.
class MaterialPropertyBlock final {
public:
    // Nothing when the block leaves the property to the material.
    std::optional<Color> GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& color);

private:
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
