// The deal generator gives the documented sequences, wraps like 32-bit arithmetic and rejects bad
// bounds.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/CustomRandom.h"

namespace {

// Takes the generator by reference, so the draws advance the caller's r.
std::vector<int> Draw(CustomRandom& r, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(r.Next());
    return out;
}

}  // namespace

TEST(CustomRandom, KnownSeedsGiveTheirDocumentedSequences) {
    struct Case {
        int seed;
        std::vector<int> values;
    };
    // The pairs 42 and -42, and the largest and smallest int, share a sequence because the seed's
    // sign is dropped. The smallest int is written as a subtraction since its magnitude does not
    // fit in an int.
    const std::vector<Case> cases = {
        {0, {1559595546, 1755192844, 1649316166}},
        {42, {1434747710, 302596119, 269548474}},
        {-42, {1434747710, 302596119, 269548474}},
        {2147483647,
         {1559595546, 1755192844, 1649316172}},  // the third value needs wrapped subtraction
        {-2147483647 - 1, {1559595546, 1755192844, 1649316172}},
    };
    for (const auto& c : cases) {
        CustomRandom r(c.seed);
        EXPECT_EQ(Draw(r, 3), c.values) << "seed " << c.seed;
    }
}

TEST(CustomRandom, BoundedDrawsScaleTheSample) {
    CustomRandom a(0);
    std::vector<int> tens;
    for (int i = 0; i < 5; ++i) tens.push_back(a.Next(10));
    // Each draw is the sample as a fraction of 2147483647, scaled and cut down: 1559595546 gives
    // 0.726, so 7 of 10.
    EXPECT_EQ(tens, (std::vector<int>{7, 8, 7, 5, 2}));

    CustomRandom b(0);
    std::vector<int> ranged;
    for (int i = 0; i < 3; ++i) ranged.push_back(b.Next(5, 15));
    // The width 10 is scaled and the lower bound added: 0.726 gives 5 + 7 = 12.
    EXPECT_EQ(ranged, (std::vector<int>{12, 13, 12}));
}

TEST(CustomRandom, NextOfZeroReturnsZeroAndStillAdvances) {
    CustomRandom r(0);
    EXPECT_EQ(r.Next(0), 0);
    // This is the second value of seed 0, so the call that returned 0 used up the first.
    EXPECT_EQ(r.Next(), 1755192844);
}

TEST(CustomRandom, FullRangeDrawStaysInsideItsBounds) {
    CustomRandom r(7);
    for (int i = 0; i < 10000; ++i) {
        // The width here is 2^32 - 1, more than an int can hold.
        const int v = r.Next(-2147483647 - 1, 2147483647);
        EXPECT_LT(v, 2147483647);
    }
    CustomRandom same(5);
    // Equal bounds are accepted and give that bound.
    EXPECT_EQ(same.Next(-5, -5), -5);
}

TEST(CustomRandom, InternalSampleNeverReachesTheModulus) {
    for (int seed : {0, 1, -1, 2147483647, 123456789}) {
        CustomRandom r(seed);
        // A sample equal to MBIG would be the fraction 1 and put a bounded draw on its excluded
        // upper bound.
        for (int i = 0; i < 200000; ++i) ASSERT_LT(r.InternalSample(), CustomRandom::MBIG);
    }
}

TEST(CustomRandom, BadBoundsFailWithoutConsumingAValue) {
    CustomRandom r(0);
    EXPECT_THROW(r.Next(-1), std::out_of_range);
    EXPECT_THROW(r.Next(10, 9), std::out_of_range);
    // Still the first value of seed 0, after two throws.
    EXPECT_EQ(r.Next(), 1559595546);
}

TEST(CustomRandom, NextBytesTakesTheLowByteOfOneValueEach) {
    CustomRandom r(0);
    std::vector<std::uint8_t> bytes(3);
    r.NextBytes(bytes);
    EXPECT_EQ(bytes,
              (std::vector<std::uint8_t>{1559595546 & 0xFF, 1755192844 & 0xFF, 1649316166 & 0xFF}));
}
