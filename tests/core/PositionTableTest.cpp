// The position table finds every key it holds, whether it was reserved too small, right or too
// large for them, across its growth.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/PositionTable.h"

namespace {

// Distinct three-word keys that differ in one word or another.
std::vector<std::uint64_t> KeyOf(std::uint32_t i) {
    return {i % 7, std::uint64_t{i} * 0x9E3779B97F4A7C15ull, i / 7};
}

}  // namespace

TEST(PositionTable, FindsEveryKeyWhateverItsReservation) {
    constexpr std::uint32_t kKeys = 60'000;
    for (const std::size_t reserved : {std::size_t{0}, std::size_t{1'000}, std::size_t{100'000}}) {
        PositionTable table(3, reserved);
        for (std::uint32_t i = 0; i < kKeys; ++i) {
            const auto key = KeyOf(i);
            ASSERT_EQ(table.FindOrInsert(key.data(), PositionTable::Hash(key.data(), 3)), i)
                << "reserved " << reserved;
            table.SetPayload(i, i + 1);
        }
        for (std::uint32_t i = 0; i < kKeys; ++i) {
            const auto key = KeyOf(i);
            const std::uint64_t hash = PositionTable::Hash(key.data(), 3);
            ASSERT_EQ(table.Find(key.data(), hash), i) << "reserved " << reserved;
            ASSERT_EQ(table.FindOrInsert(key.data(), hash), i) << "reserved " << reserved;
            EXPECT_EQ(table.Payload(i), i + 1);
        }
        const auto absent = KeyOf(kKeys);
        EXPECT_EQ(table.Find(absent.data(), PositionTable::Hash(absent.data(), 3)),
                  PositionTable::kNotFound);
        EXPECT_EQ(table.Size(), kKeys);
    }
}

// Entries no lookup finds still take entry numbers, which must stay apart from the slots' tags
// however many there are; a superseding entry stays the one found across growth.
TEST(PositionTable, HiddenAndSupersedingEntriesKeepLookupsRight) {
    PositionTable table(3);
    const auto first = KeyOf(0);
    const std::uint64_t firstHash = PositionTable::Hash(first.data(), 3);
    ASSERT_EQ(table.FindOrInsert(first.data(), firstHash), 0u);
    for (int i = 0; i < 5'000; ++i) table.Append(first.data(), firstHash, false);
    const std::uint32_t latest = table.Append(first.data(), firstHash, true);
    for (std::uint32_t i = 1; i < 20'000; ++i) {
        const auto key = KeyOf(i);
        ASSERT_EQ(table.FindOrInsert(key.data(), PositionTable::Hash(key.data(), 3)), latest + i);
    }
    EXPECT_EQ(table.Find(first.data(), firstHash), latest);
    for (std::uint32_t i = 1; i < 20'000; ++i) {
        const auto key = KeyOf(i);
        ASSERT_EQ(table.Find(key.data(), PositionTable::Hash(key.data(), 3)), latest + i);
    }
}
