// The solver's table memory: zero-filled at every size, and kept out of malloc's heaps, which would
// otherwise hold on to the biggest level's tables after they are gone.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/LargeBuffer.h"
#include "core/PositionTable.h"

TEST(LargeBuffer, ZeroFilledAndWritableAtEverySize) {
    constexpr std::size_t kMappedWords = (std::size_t{128} << 10) / sizeof(std::uint64_t);
    constexpr std::size_t kHugePageWords = (std::size_t{2} << 20) / sizeof(std::uint64_t);
    // Around the sizes where the block changes hands: the heap, a mapping, a huge-page mapping.
    for (const std::size_t words :
         {std::size_t{0}, std::size_t{1}, kMappedWords - 1, kMappedWords, kMappedWords + 1,
          kHugePageWords - 1, kHugePageWords, kHugePageWords + 1}) {
        LargeBuffer<std::uint64_t> buffer = MakeLargeBuffer<std::uint64_t>(words);
        ASSERT_NE(buffer.get(), nullptr) << words << " words";
        for (std::size_t i = 0; i < words; ++i) ASSERT_EQ(buffer[i], 0u) << words << " words";
        for (std::size_t i = 0; i < words; ++i) buffer[i] = ~std::uint64_t{0};
    }
}

#ifdef __GLIBC__
TEST(LargeBuffer, ATableOfAMidSizedLevelTakesNothingFromTheHeap) {
    // Enough positions for a slot array of a megabyte: malloc would map such a block itself and,
    // once it is freed, keep every later block up to that size in its heap.
    constexpr std::uint32_t kPositions = 60'000;
    const auto heapBytes = [] {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;  // in use in the heaps, and mapped by malloc
    };
    std::vector<std::uint64_t> key(2);
    const std::size_t before = heapBytes();
    {
        PositionTable table(2);
        for (std::uint32_t i = 0; i < kPositions; ++i) {
            key[0] = i;
            key[1] = std::uint64_t{i} * 0x9E3779B97F4A7C15ull;
            table.FindOrInsert<2>(key.data(), PositionTable::Hash(key.data(), 2));
        }
        ASSERT_GT(table.MemoryBytes(), std::size_t{1} << 20);
        // Only its small first chunk of entries and its list of chunks.
        EXPECT_LT(heapBytes(), before + (std::size_t{64} << 10));
    }
}
#endif
