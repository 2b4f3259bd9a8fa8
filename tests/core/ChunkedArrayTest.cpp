// A chunked array keeps every group where it was stored, across its small first chunk and the
// whole chunks after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "core/ChunkedArray.h"

TEST(ChunkedArray, EveryGroupKeepsItsOwnValuesAcrossChunks) {
    // Past the first chunk (2^10 groups) and two whole ones (2^18 each).
    constexpr std::size_t kGroups = (std::size_t{1} << 10) + 2 * (std::size_t{1} << 18) + 5;
    ChunkedArray<std::uint64_t> array(3);
    std::set<const std::uint64_t*> places;
    for (std::size_t i = 0; i < kGroups; ++i) {
        ASSERT_EQ(array.Append(), i);
        std::uint64_t* group = array.At(i);
        for (std::size_t w = 0; w < 3; ++w) {
            ASSERT_EQ(group[w], 0u) << "group " << i;  // fresh groups are zero
            group[w] = i * 3 + w;
        }
        places.insert(group);
    }
    EXPECT_EQ(places.size(), kGroups);
    for (std::size_t i = 0; i < kGroups; ++i)
        for (std::size_t w = 0; w < 3; ++w) ASSERT_EQ(array.At(i)[w], i * 3 + w) << "group " << i;
    EXPECT_EQ(array.Size(), kGroups);
}
