// Snapping values to the pixel grid and wrapping indexes.
#pragma once

#include "engine/math/Vector3.h"

class PixelMath final {
public:
    // value / grid rounded to the nearest integer, halves to the even one, times grid.
    static float Snap(float value, float grid);
    static engine::Vector3 Snap(engine::Vector3 value, float grid);  // each component, z included
    // t wrapped into 0 .. length - 1: the non-negative remainder; 0 for a length of 0 or less.
    static int IntRepeat(int t, int length);
};
