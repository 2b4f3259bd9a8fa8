// A child's key made by replacing one field of its parent's key equals the key packed from scratch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/PositionCodec.h"

namespace {

std::vector<std::uint64_t> PackedKey(const PositionCodec& codec, std::vector<std::uint32_t> codes) {
    std::sort(codes.begin(), codes.end());
    std::vector<std::uint64_t> key(static_cast<std::size_t>(codec.WordsPerKey()));
    codec.Pack(codes, key.data());
    return key;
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
        for (std::size_t from = 0; from < sorted.size(); ++from) {
            if (from > 0 && sorted[from - 1] == sorted[from]) continue;  // the first of equal codes is replaced
            for (const std::uint32_t code : sorted) {
                for (const std::uint32_t replacement : {code, code + 1}) {
                    if (replacement < sorted[from]) continue;  // only by a code that sorts no lower
                    std::vector<std::uint32_t> changed = sorted;
                    changed[from] = replacement;
                    std::vector<std::uint32_t> rest = sorted;
                    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(from));
                    const auto at = static_cast<std::size_t>(
                        std::lower_bound(rest.begin(), rest.end(), replacement) - rest.begin());
                    std::vector<std::uint64_t> out(key.size());
                    codec->ReplaceField(key.data(), from, at, replacement, out.data());
                    EXPECT_EQ(out, PackedKey(*codec, changed)) << text << " field " << from << " to " << replacement;
                }
            }
        }
        EXPECT_EQ(codec->CanonicalString(key.data()), board.ToCanonicalString());
    }
}
