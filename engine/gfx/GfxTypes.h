// Small value types of the drawing layer: colours, rectangles, sizes and vertices.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine::gfx {

// A colour of four bytes, the layout of pixels read back from a target or written to a texture.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Color32&) const = default;
};

Color32 ToColor32(const Color& c);
Color ToColor(const Color32& c);

struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const RectF&) const = default;
};

struct RectI {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const RectI&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const Size&) const = default;
};

// One corner of drawn geometry: a position in target pixels (top-left origin, y down), a texture
// coordinate from 0 to 1 (top-left origin) and a colour that multiplies the texture.
struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    Color color;
};

}  // namespace engine::gfx
