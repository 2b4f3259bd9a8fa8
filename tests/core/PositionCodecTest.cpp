// A child's key made by editing one code in its parent's sorted row equals the key packed from
// scratch, and so does its hash updated by the two codes alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/PositionCodec.h"
#include "core/PositionTable.h"
#include "core/SortedLanes.h"

namespace {

std::vector<std::uint64_t> PackedKey(const PositionCodec& codec, std::vector<std::uint32_t> codes) {
    std::sort(codes.begin(), codes.end());
    std::vector<std::uint64_t> key(static_cast<std::size_t>(codec.WordsPerKey()));
    codec.Pack(codes, key.data());
    return key;
}

// The key of row with the code at index from replaced by replacement, made as the search makes it.
template <typename Lane, std::size_t N>
std::vector<std::uint64_t> EditedKey(const PositionCodec& codec,
                                     const std::vector<std::uint64_t>& key, std::size_t from,
                                     std::uint32_t replacement) {
    using Ops = SortedLanes<Lane, N>;
    typename Ops::Row row;
    row.Fill();
    std::memcpy(row.data(), key.data(), key.size() * sizeof(std::uint64_t));
    typename Ops::Row out = row;
    const Lane v = LaneOf<Lane>(replacement);
    const Lane x = row.data()[from];
    if (v < x) {
        Ops::Lower(row.data(), x, v, out.data());
    } else {
        Ops::Raise(row.data(), x, v, out.data());
    }
    std::vector<std::uint64_t> edited(static_cast<std::size_t>(codec.WordsPerKey()));
    std::memcpy(edited.data(), out.data(), edited.size() * sizeof(std::uint64_t));
    return edited;
}

}  // namespace

TEST(PositionCodec, ReplacingOneCodeInAKeyMatchesPackingTheNewCodes) {
    // Few colours pack tubes in 16-bit fields, many in 32-bit ones; both boards span several key
    // words, so codes move across word boundaries in both directions.
    std::string many;
    for (char c = 'a'; c <= 't'; ++c) many += std::string(c <= 'q' ? 1 : 2, c) + ",";
    for (const std::string& text : {std::string("aab,ba,bbba,a,,ab,b,aa,abab,"), many}) {
        SortBallModel board;
        board.SetupFromString(text);
        const auto codec = PositionCodec::ForBoard(board);
        ASSERT_TRUE(codec.has_value());
        std::vector<std::uint32_t> codes;
        for (const auto& tube : board.Tubes()) codes.push_back(codec->TubeCode(tube));
        std::vector<std::uint32_t> sorted = codes;
        std::sort(sorted.begin(), sorted.end());
        const auto key = PackedKey(*codec, codes);
        const int words = codec->WordsPerKey();
        const std::uint64_t hash = PositionTable::Hash(key.data(), words);
        const auto share = [&](std::uint32_t code) {
            return codec->CodeBits() == 16 ? PositionTable::LaneHash(LaneOf<std::int16_t>(code))
                                           : PositionTable::LaneHash(LaneOf<std::uint32_t>(code));
        };
        for (std::size_t from = 0; from < sorted.size(); ++from) {
            if (from > 0 && sorted[from - 1] == sorted[from])
                continue;  // the first of equal codes is replaced
            for (const std::uint32_t code : sorted) {
                // Larger codes as a destination tube takes a ball, smaller ones as a source gives
                // one.
                for (const std::uint32_t replacement : {code - 1, code, code + 1}) {
                    if (replacement == sorted[from] || code == 0) continue;
                    std::vector<std::uint32_t> changed = sorted;
                    changed[from] = replacement;
                    const auto expected = PackedKey(*codec, changed);
                    EXPECT_EQ(hash - share(sorted[from]) + share(replacement),
                              PositionTable::Hash(expected.data(), words))
                        << text << " field " << from << " to " << replacement;
                    if (codec->CodeBits() == 16) {
                        // The vector form for up to 16 tubes and the plain one for more.
                        EXPECT_EQ((EditedKey<std::int16_t, 16>(*codec, key, from, replacement)),
                                  expected)
                            << text << " field " << from << " to " << replacement;
                        EXPECT_EQ((EditedKey<std::int16_t, 32>(*codec, key, from, replacement)),
                                  expected)
                            << text << " field " << from << " to " << replacement;
                    } else {
                        EXPECT_EQ((EditedKey<std::uint32_t, 32>(*codec, key, from, replacement)),
                                  expected)
                            << text << " field " << from << " to " << replacement;
                    }
                }
            }
        }
        EXPECT_EQ(codec->CanonicalString(key.data()), board.ToCanonicalString());
    }
}
