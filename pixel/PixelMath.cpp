// Grid snapping with round-half-to-even, as the pixel camera and the board layout expect.
#include "pixel/PixelMath.h"

#include <cmath>

float PixelMath::Snap(float value, float grid) {
    // nearbyint rounds halves to even under the default rounding mode.
    return std::nearbyint(value / grid) * grid;
}

engine::Vector3 PixelMath::Snap(engine::Vector3 value, float grid) {
    return {Snap(value.x, grid), Snap(value.y, grid), Snap(value.z, grid)};
}

int PixelMath::IntRepeat(int t, int length) {
    if (length <= 0) {
        return 0;  // no range to wrap into; a remainder by zero would crash
    }
    const int r = t % length;
    return r < 0 ? r + length : r;
}
