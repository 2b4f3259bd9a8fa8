// Snapping to the pixel grid and wrapping indexes.
#include <gtest/gtest.h>

#include "pixel/PixelMath.h"

namespace {

TEST(PixelMath, SnapRoundsToTheNearestGridStepWithHalvesToEven) {
    struct Case {
        float value;
        float expected;
    };
    // Sixteenths are exact in binary, so the halves are true ties: 0.03125 is 0.5 steps and goes
    // to 0, 0.09375 is 1.5 steps and goes to 2.
    for (const Case c : {Case{0.03125f, 0.0f}, Case{0.09375f, 0.125f}, Case{-0.03125f, 0.0f},
                         Case{1.03f, 1.0f}, Case{0.04f, 0.0625f}, Case{-0.1f, -0.125f}}) {
        EXPECT_FLOAT_EQ(PixelMath::Snap(c.value, 0.0625f), c.expected) << c.value;
    }
    // Each component is snapped, z too: 0.2 is 3.2 steps, so 3 steps, 0.1875.
    EXPECT_EQ(PixelMath::Snap(engine::Vector3{0.03125f, 0.09375f, 0.2f}, 0.0625f),
              (engine::Vector3{0.0f, 0.125f, 0.1875f}));
}

TEST(PixelMath, IntRepeatGivesTheNonNegativeRemainder) {
    struct Case {
        int t;
        int length;
        int expected;
    };
    // C++ gives -4 % 3 as -1, which must wrap to 2. A length of zero or less yields 0.
    for (const Case c : {Case{5, 3, 2}, Case{-1, 3, 2}, Case{-3, 3, 0}, Case{0, 3, 0},
                         Case{-4, 3, 2}, Case{7, 0, 0}, Case{7, -2, 0}}) {
        EXPECT_EQ(PixelMath::IntRepeat(c.t, c.length), c.expected) << c.t;
    }
}

}  // namespace
