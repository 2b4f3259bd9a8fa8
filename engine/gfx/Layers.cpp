// Layer names.
#include "engine/gfx/Layers.h"

namespace engine {

// Matches layer names exactly, case included, against the two known ones.
int Layers::NameToLayer(std::string_view name) {
    if (name == "Default") return DEFAULT;
    if (name == "UI") return UI;
    return -1;
}

}  // namespace engine
