// Running averages in the type's own arithmetic.
#include <gtest/gtest.h>

#include "util/Average.h"

namespace {

// Checks that an average divides in its own type, so 1 and 2 average to 1 as int, and that an
// empty one yields zero.
TEST(Average, WholeNumbersTruncateFloatsDoNotAndNothingAddedIsZero) {
    vesk::Average<int> ints;
    EXPECT_EQ(ints.Get(), 0);
    ints.Add(1);
    ints.Add(2);
    EXPECT_EQ(ints.Get(), 1);

    vesk::Average<float> floats;
    floats.Add(1);
    floats.Add(2);
    EXPECT_FLOAT_EQ(floats.Get(), 1.5f);
    EXPECT_EQ(floats.counter, 2);
}

}  // namespace
