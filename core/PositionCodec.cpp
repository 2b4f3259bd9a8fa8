// Tube codes, packing of sorted codes into key words, and the way back to text.
#include "core/PositionCodec.h"

#include <algorithm>

std::optional<PositionCodec> PositionCodec::ForBoard(const SortBallModel& board) {
    PositionCodec codec;
    for (const auto& tube : board.Tubes())
        for (const auto& ball : tube.Balls()) codec.alphabet_.push_back(ball.colorIndex);
    std::sort(codec.alphabet_.begin(), codec.alphabet_.end());
    codec.alphabet_.erase(std::unique(codec.alphabet_.begin(), codec.alphabet_.end()), codec.alphabet_.end());
    if (codec.alphabet_.size() > 255) return std::nullopt;
    while ((std::size_t{1} << codec.bits_) < codec.alphabet_.size() + 1) ++codec.bits_;
    codec.tubeCount_ = static_cast<int>(board.Tubes().size());
    codec.codeBits_ = codec.bits_ <= 4 ? 16 : 32;
    codec.codesPerWord_ = 64 / codec.codeBits_;
    codec.words_ = std::max(1, (codec.tubeCount_ + codec.codesPerWord_ - 1) / codec.codesPerWord_);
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
        if (value == 0) break;
        out.push_back(static_cast<char>(97 + alphabet_[value - 1]));
    }
    return out;
}

namespace {

// With the field width fixed, each whole word is a handful of shifts; codes past the last tube
// count as zero.
template <int kBits>
void PackFields(const std::uint32_t* codes, std::size_t n, std::size_t words, std::uint64_t* key) {
    constexpr std::size_t kPer = 64 / kBits;
    const std::size_t full = n / kPer;
    for (std::size_t w = 0; w < full; ++w) {
        const std::uint32_t* c = codes + w * kPer;
        if constexpr (kBits == 16) {
            key[w] = std::uint64_t{c[0]} | (std::uint64_t{c[1]} << 16) | (std::uint64_t{c[2]} << 32) |
                     (std::uint64_t{c[3]} << 48);
        } else {
            key[w] = std::uint64_t{c[0]} | (std::uint64_t{c[1]} << 32);
        }
    }
    for (std::size_t w = full; w < words; ++w) {
        std::uint64_t word = 0;
        for (std::size_t j = 0, i = w * kPer; j < kPer && i < n; ++j, ++i)
            word |= static_cast<std::uint64_t>(codes[i]) << (j * kBits);
        key[w] = word;
    }
}

}  // namespace

void PositionCodec::Pack(std::span<const std::uint32_t> sortedCodes, std::uint64_t* key) const {
    const auto n = static_cast<std::size_t>(tubeCount_);
    const auto words = static_cast<std::size_t>(words_);
    if (codeBits_ == 16) {
        PackFields<16>(sortedCodes.data(), n, words, key);
    } else {
        PackFields<32>(sortedCodes.data(), n, words, key);
    }
}

void PositionCodec::Unpack(const std::uint64_t* key, std::span<std::uint32_t> sortedCodes) const {
    const std::uint64_t mask = (std::uint64_t{1} << codeBits_) - 1;
    const std::size_t n = static_cast<std::size_t>(tubeCount_);
    const auto per = static_cast<std::size_t>(codesPerWord_);
    for (std::size_t w = 0, i = 0; i < n; ++w) {
        std::uint64_t word = key[w];
        for (std::size_t j = 0; j < per && i < n; ++j, ++i, word >>= codeBits_)
            sortedCodes[i] = static_cast<std::uint32_t>(word & mask);
    }
}

std::string PositionCodec::CanonicalString(const std::uint64_t* key) const {
    std::vector<std::uint32_t> codes(static_cast<std::size_t>(tubeCount_));
    Unpack(key, codes);
    std::string out;
    for (int i = 0; i < tubeCount_; ++i) {
        if (i > 0) out.push_back(',');
        out += TubeString(codes[static_cast<std::size_t>(i)]);
    }
    return out;
}
