// Recognising an upright quad of a picture among drawn geometry.
#include "engine/gfx/UprightQuad.h"

#include <algorithm>
#include <cmath>

namespace engine::gfx {

// Reduces four vertices and six indices to a texel rectangle, a target rectangle, two flips and a
// colour. Each test returns early with nothing, so the fields are filled only once the geometry is
// known to fit.
std::optional<UprightQuad> UprightQuad::Of(const Texture& texture, std::span<const Vertex> v,
                                           std::span<const int> indices) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (v.size() != 4 || !std::equal(indices.begin(), indices.end(), kQuad, kQuad + 6))
        return std::nullopt;
    // Exact comparison is meant: corners that differ even slightly, as after a rotation, are not
    // taken as upright.
    const bool upright = v[0].x == v[3].x && v[1].x == v[2].x && v[0].y == v[1].y &&
                         v[2].y == v[3].y && v[0].u == v[3].u && v[1].u == v[2].u &&
                         v[0].v == v[1].v && v[2].v == v[3].v;
    const Color& c = v[0].color;
    if (!upright || c != v[1].color || c != v[2].color || c != v[3].color) return std::nullopt;
    const float w = static_cast<float>(texture.Width());
    const float h = static_cast<float>(texture.Height());
    // Sorting the coordinates makes a mirrored quad give the same part: in a texture 64 wide, u
    // 0.5 to 0.25 gives 16 to 32.
    const float x0 = std::min(v[0].u, v[1].u) * w, x1 = std::max(v[0].u, v[1].u) * w;
    const float y0 = std::min(v[0].v, v[3].v) * h, y1 = std::max(v[0].v, v[3].v) * h;
    const auto texel = [](float f) { return static_cast<int>(std::lround(f)); };
    // Multiplying back from fractions leaves small float errors, so a thousandth of a texel is
    // allowed.
    const auto whole = [&](float f) { return std::fabs(f - static_cast<float>(texel(f))) < 1e-3f; };
    if (!whole(x0) || !whole(x1) || !whole(y0) || !whole(y1) || x1 <= x0 || y1 <= y0)
        return std::nullopt;
    UprightQuad quad;
    quad.part = {texel(x0), texel(y0), texel(x1) - texel(x0), texel(y1) - texel(y0)};
    quad.to = {std::min(v[0].x, v[1].x), std::min(v[0].y, v[3].y), std::fabs(v[1].x - v[0].x),
               std::fabs(v[3].y - v[0].y)};
    // Turned over where the texture runs against the quad's corners.
    quad.flipX = (v[1].x < v[0].x) != (v[1].u < v[0].u);
    quad.flipY = (v[3].y < v[0].y) != (v[3].v < v[0].v);
    quad.color = c;
    return quad;
}

}  // namespace engine::gfx
