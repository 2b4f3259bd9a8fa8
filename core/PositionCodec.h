// Packs a board position into a fixed-width key that is the same for every order of the tubes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/SortBallModel.h"

// A tube is a code of four slots of BitsPerBall() bits, bottom ball in the highest slot, each slot
// holding the colour's rank in the alphabet plus one (0 for no ball). Numeric order of codes is
// then the order of the tube strings, so sorting the codes gives the canonical order. A key is the
// sorted codes in fields of CodeBits() (16 or 32) bits, the first code in the lowest bits.
class PositionCodec final {
public:
    // The alphabet is the set of colours on the board; nothing when there are too many colours.
    static std::optional<PositionCodec> ForBoard(const SortBallModel& board);

    bool Fits(const SortBallModel& board) const;  // same tube count, colours within the alphabet
    int TubeCount() const { return tubeCount_; }
    int BitsPerBall() const { return bits_; }
    int CodeBits() const { return codeBits_; }
    int WordsPerKey() const { return words_; }

    std::uint32_t TubeCode(const TubeModel& tube) const;  // the board must fit
    std::string TubeString(std::uint32_t code) const;
    // Packs tube codes already sorted in ascending order.
    void Pack(std::span<const std::uint32_t> sortedCodes, std::uint64_t* key) const;
    // Writes to out the key with the code at index from taken out, those above it up to index at
    // moved down one place, and code put in at index at (from <= at): the key of the sorted codes
    // with one code replaced by a larger one that sorts at index at. Word by word, without branches.
    void ReplaceField(const std::uint64_t* key, std::size_t from, std::size_t at, std::uint32_t code,
                      std::uint64_t* out) const {
        const auto b = static_cast<std::size_t>(codeBits_);
        const std::size_t lo = from * b;
        const std::size_t hi = at * b;
        const auto words = static_cast<std::size_t>(words_);
        for (std::size_t w = 0; w < words; ++w) {
            const std::size_t base = w * 64;
            const std::uint64_t next = w + 1 < words ? key[w + 1] : 0;
            const std::uint64_t down = (key[w] >> b) | (next << (64 - b));
            const std::uint64_t belowLo = MaskBelow(lo, base);
            const std::uint64_t belowHi = MaskBelow(hi, base);
            const std::uint64_t keep = belowLo | ~MaskBelow(hi + b, base);
            const std::uint64_t placed = hi - base < 64 ? static_cast<std::uint64_t>(code) << (hi - base) : 0;
            out[w] = (key[w] & keep) | (down & belowHi & ~belowLo) | placed;
        }
    }
    void Unpack(const std::uint64_t* key, std::span<std::uint32_t> sortedCodes) const;
    std::string CanonicalString(const std::uint64_t* key) const;

private:
    // The bits of the key word starting at bit base that lie below bit pos.
    static std::uint64_t MaskBelow(std::size_t pos, std::size_t base) {
        const std::size_t d = pos <= base ? 0 : std::min<std::size_t>(pos - base, 64);
        return d == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << d) - 1;
    }
    int Rank(std::int32_t colorIndex) const;  // -1 when not in the alphabet

    std::vector<std::int32_t> alphabet_;  // ascending colour indexes
    int tubeCount_ = 0;
    int bits_ = 1;
    int codeBits_ = 16;
    int codesPerWord_ = 1;
    int words_ = 1;
};
