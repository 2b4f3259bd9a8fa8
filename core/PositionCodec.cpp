// Tube codes, packing of sorted codes into key rows, and the way back to text.
#include "core/PositionCodec.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/SortedLanes.h"

// Turns a board into a key that ignores the order of its tubes, and turns keys back into text.
// ForBoard fixes the alphabet and the widths from one board; TubeCode then makes a number of each
// tube, the caller sorts the numbers, and Pack lays them into words. CanonicalString goes the
// other way through Unpack and TubeString. A board has to pass Fits before its tubes are coded,
// because a colour outside the alphabet has no rank to store.
std::optional<PositionCodec> PositionCodec::ForBoard(const SortBallModel& board) {
    PositionCodec codec;
    for (const auto& tube : board.Tubes())
        for (const auto& ball : tube.Balls()) codec.alphabet_.push_back(ball.colorIndex);
    std::sort(codec.alphabet_.begin(), codec.alphabet_.end());
    codec.alphabet_.erase(std::unique(codec.alphabet_.begin(), codec.alphabet_.end()),
                          codec.alphabet_.end());
    // With 255 colours, rank plus one still fits 8 bits, so four slots fill a 32-bit code exactly.
    if (codec.alphabet_.size() > 255 || board.Tubes().size() > kMostTubes) return std::nullopt;
    while ((std::size_t{1} << codec.bits_) < codec.alphabet_.size() + 1) ++codec.bits_;
    codec.tubeCount_ = static_cast<int>(board.Tubes().size());
    // Twelve colours need 13 values, so 4 bits a ball and 16-bit codes; sixteen need 17 values, so
    // 5 bits and 32-bit codes.
    codec.codeBits_ = codec.bits_ <= 4 ? 16 : 32;
    const int codesPerWord = 64 / codec.codeBits_;
    // Rounds up: 14 tubes of 16-bit codes take (14 + 3) / 4 = 4 words, leaving two lanes to pad. A
    // board without tubes still gets one word.
    codec.words_ = std::max(1, (codec.tubeCount_ + codesPerWord - 1) / codesPerWord);
    return codec;
}

int PositionCodec::Rank(std::int32_t colorIndex) const {
    const auto it = std::lower_bound(alphabet_.begin(), alphabet_.end(), colorIndex);
    if (it == alphabet_.end() || *it != colorIndex) return -1;
    return static_cast<int>(it - alphabet_.begin());
}

bool PositionCodec::Fits(const SortBallModel& board) const {
    if (static_cast<int>(board.Tubes().size()) != tubeCount_) return false;
    for (const auto& tube : board.Tubes())
        for (const auto& ball : tube.Balls())
            if (Rank(ball.colorIndex) < 0) return false;
    return true;
}

std::uint32_t PositionCodec::TubeCode(const TubeModel& tube) const {
    std::uint32_t code = 0;
    int slot = TubeModel::MAX_ITEMS - 1;
    for (const auto& ball : tube.Balls()) {
        // With 4 bits a ball, ranks 0 and 2 from the bottom up give 0x1000 | 0x0300 = 0x1300.
        code |= static_cast<std::uint32_t>(Rank(ball.colorIndex) + 1) << (slot * bits_);
        --slot;
    }
    return code;
}

std::string PositionCodec::TubeString(std::uint32_t code) const {
    std::string out;
    const std::uint32_t mask = (1u << bits_) - 1;
    for (int slot = TubeModel::MAX_ITEMS - 1; slot >= 0; --slot) {
        const std::uint32_t value = (code >> (slot * bits_)) & mask;
        // Balls fill the slots from the highest down, so the first empty slot ends the tube.
        if (value == 0) break;
        out.push_back(static_cast<char>(97 + alphabet_[value - 1]));
    }
    return out;
}

namespace {

// A key's lanes fit one stack row: at most 32 tubes of 32-bit codes, in 16 words.
constexpr std::size_t kMostLanes = 64;
static_assert(PositionCodec::kMostTubes <= 32);

template <typename Lane>
void PackLanes(std::span<const std::uint32_t> codes, std::size_t lanes, std::uint64_t* key) {
    Lane row[kMostLanes];
    // The lanes past the last code need a fixed value, or equal positions would differ in their
    // leftover bytes.
    std::fill(row, row + lanes, std::numeric_limits<Lane>::max());
    std::transform(codes.begin(), codes.end(), row, LaneOf<Lane>);
    std::memcpy(key, row, lanes * sizeof(Lane));
}

template <typename Lane>
void UnpackLanes(const std::uint64_t* key, std::size_t lanes, std::span<std::uint32_t> codes) {
    Lane row[kMostLanes];
    std::memcpy(row, key, lanes * sizeof(Lane));
    std::transform(row, row + codes.size(), codes.begin(), CodeOf<Lane>);
}

}  // namespace

void PositionCodec::Pack(std::span<const std::uint32_t> sortedCodes, std::uint64_t* key) const {
    const auto lanes = static_cast<std::size_t>(LanesPerKey());
    const auto codes = sortedCodes.first(static_cast<std::size_t>(tubeCount_));
    if (codeBits_ == 16) {
        PackLanes<std::int16_t>(codes, lanes, key);
    } else {
        PackLanes<std::uint32_t>(codes, lanes, key);
    }
}

void PositionCodec::Unpack(const std::uint64_t* key, std::span<std::uint32_t> sortedCodes) const {
    const auto lanes = static_cast<std::size_t>(LanesPerKey());
    const auto codes = sortedCodes.first(static_cast<std::size_t>(tubeCount_));
    // The lane type must be the one Pack chose for the same codeBits_.
    if (codeBits_ == 16) {
        UnpackLanes<std::int16_t>(key, lanes, codes);
    } else {
        UnpackLanes<std::uint32_t>(key, lanes, codes);
    }
}

std::string PositionCodec::CanonicalString(const std::uint64_t* key) const {
    std::vector<std::uint32_t> codes(static_cast<std::size_t>(tubeCount_));
    Unpack(key, codes);
    std::string out;
    for (int i = 0; i < tubeCount_; ++i) {
        // Empty tubes have code 0 and sort first, so two of them before a tube "ab" read ",,ab".
        if (i > 0) out.push_back(',');
        out += TubeString(codes[static_cast<std::size_t>(i)]);
    }
    return out;
}
