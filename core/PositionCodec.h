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
// bytes of a row of CodeBits()-bit (16 or 32) lanes (LaneOf): the sorted codes, then the largest
// lane up to the end of the key's last word. The search edits such rows in place (SortedLanes).
class PositionCodec final {
public:
    static constexpr std::size_t kMostTubes = 32;  // the search's tube masks are 32 bits

    // The alphabet is the set of colours on the board; nothing when there are too many colours
    // or tubes.
    static std::optional<PositionCodec> ForBoard(const SortBallModel& board);

    bool Fits(const SortBallModel& board) const;  // same tube count, colours within the alphabet
    int TubeCount() const { return tubeCount_; }
    int ColorCount() const { return static_cast<int>(alphabet_.size()); }
    int BitsPerBall() const { return bits_; }
    int CodeBits() const { return codeBits_; }
    int WordsPerKey() const { return words_; }
    int LanesPerKey() const { return words_ * (64 / codeBits_); }

    std::uint32_t TubeCode(const TubeModel& tube) const;  // the board must fit
    std::string TubeString(std::uint32_t code) const;
    // Packs tube codes already sorted in ascending order.
    void Pack(std::span<const std::uint32_t> sortedCodes, std::uint64_t* key) const;
    void Unpack(const std::uint64_t* key, std::span<std::uint32_t> sortedCodes) const;
    std::string CanonicalString(const std::uint64_t* key) const;

private:
    int Rank(std::int32_t colorIndex) const;  // -1 when not in the alphabet

    std::vector<std::int32_t> alphabet_;  // ascending colour indexes
    int tubeCount_ = 0;
    int bits_ = 1;
    int codeBits_ = 16;
    int words_ = 1;
};
