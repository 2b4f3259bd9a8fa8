// Hue changes through hue, saturation and value, on the tint rules of the colour tween.
#include "tween/HueChanger.h"

#include <algorithm>
#include <cmath>

namespace {

// Each tweened value becomes the hue of a new colour, while saturation and value are read back
// from the tint at every update. A grey tint has saturation 0, so it stays grey at any hue.
struct Hsv {
    float h;
    float s;
    float v;
};

Hsv ToHsv(const engine::Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float span = max - min;
    float h = 0;
    if (span > 0) {
        if (max == c.r) {
            h = (c.g - c.b) / span;
        } else if (max == c.g) {
            h = 2 + (c.b - c.r) / span;
        } else {
            h = 4 + (c.r - c.g) / span;
        }
        h /= 6;
        // Reds leaning to blue come out negative: r 1, g 0, b 0.5 gives -0.5 / 6 = -0.083, which
        // wraps to 0.917.
        h -= std::floor(h);
    }
    return {h, max > 0 ? span / max : 0, max};
}

engine::Color FromHsv(float h, float s, float v) {
    const float sector = (h - std::floor(h)) * 6;
    // A tiny negative h can round to a full 1 here, making sector 6; the remainder turns that into
    // sector 0.
    const int i = static_cast<int>(sector) % 6;
    const float f = sector - std::floor(sector);
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

}  // namespace

void HueChanger::SetTweenValue(float value) {
    _value = value;
    UpdateColor();
}

void HueChanger::UpdateColor() {
    const Hsv old = ToHsv(tint.GetColor());
    tint.SetColor(FromHsv(_value, old.s, old.v));
}
