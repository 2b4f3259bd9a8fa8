// Layer numbers of scene objects by name, and masks of layers that cameras draw.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

using LayerMask = std::uint32_t;

class Layers final {
public:
    static constexpr int DEFAULT = 0;
    static constexpr int UI = 5;  // the interface layer
    static constexpr LayerMask EVERYTHING = 0xffffffffu;
    static constexpr LayerMask NOTHING = 0;

    // "Default" and "UI"; -1 for a name with no layer.
    static int NameToLayer(std::string_view name);
    static constexpr LayerMask Mask(int layer) {
        return layer >= 0 && layer < 32 ? 1u << layer : 0u;
    }
};

}  // namespace engine
