// Lookup by board, the node arena, and turning packed chains back into canonical moves.
#include "core/SolutionCache.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/SizeClass.h"

// Looks boards up in the memo and turns its packed chains back into moves. Adopt takes the codec
// and the table size from the first board it accepts, and later just reports whether a board fits.
// Find packs the sorted tube codes into a key, and Materialize follows the parent references from
// the entry found, with MoveOf decoding each move. A reference is an entry number plus one, so 0
// ends a chain.
bool SolutionCache::Adopt(const SortBallModel& board) {
    if (!codec_) {
        codec_ = PositionCodec::ForBoard(board);
        if (!codec_) return false;
        // Every colour is on the board in every position, so the spare tubes are the rest.
        const int colors = codec_->ColorCount();
        // With 12 colours in 14 tubes there are two spare tubes, which reserves room for 40,000
        // positions.
        table_ = std::make_unique<PositionTable>(
            codec_->WordsPerKey(), ExpectedPositions(colors, codec_->TubeCount() - colors));
        return true;
    }
    return codec_->Fits(board);
}

void SolutionCache::TooManyMoves() {
    throw std::length_error("Too many positions for the solver");
}

CanonicalMove SolutionCache::MoveOf(std::uint32_t ref) const {
    std::uint32_t codes[PositionCodec::kMostTubes];
    const std::uint64_t payload = table_->Payload(ref - 1);
    codec_->Unpack(table_->Key(ref - 1),
                   std::span(codes, static_cast<std::size_t>(codec_->TubeCount())));
    // The places index the sorted codes of this entry's own key. Low payload bits of 103, which is
    // (3 << 5) | 7, mean from place 3 to place 7.
    return {codec_->TubeString(codes[(payload >> 5) & 31]),
            codec_->TubeString(codes[payload & 31])};
}

SolutionCache::NodePtr SolutionCache::Materialize(std::uint32_t ref) const {
    std::vector<std::uint32_t> chain;
    for (std::uint32_t r = ref; r != 0; r = ParentOf(table_->Payload(r - 1))) chain.push_back(r);
    NodePtr next;
    // Nodes are const and point at their successor, so they are built from the last move back.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        next = std::make_shared<const Node<CanonicalMove>>(
            Node<CanonicalMove>{MoveOf(*it), next, CounterOf(table_->Payload(*it - 1))});
    }
    return next;
}

std::vector<CanonicalMove> SolutionCache::MovesFrom(std::uint32_t ref) const {
    std::vector<CanonicalMove> moves;
    if (ref != 0) moves.reserve(static_cast<std::size_t>(CounterOf(table_->Payload(ref - 1))));
    for (std::uint32_t r = ref; r != 0; r = ParentOf(table_->Payload(r - 1)))
        moves.push_back(MoveOf(r));
    return moves;
}

SolutionCache::NodePtr SolutionCache::Find(const SortBallModel& board) const {
    // TubeCode needs colours from the alphabet, so the fit is checked first.
    if (!codec_ || !codec_->Fits(board)) return nullptr;
    std::vector<std::uint32_t> codes;
    for (const auto& tube : board.Tubes()) codes.push_back(codec_->TubeCode(tube));
    std::sort(codes.begin(), codes.end());
    std::vector<std::uint64_t> key(static_cast<std::size_t>(codec_->WordsPerKey()));
    codec_->Pack(codes, key.data());
    const std::uint32_t entry =
        table_->Find(key.data(), PositionTable::Hash(key.data(), codec_->WordsPerKey()));
    // A key can be present without a solution: payload 0 and kVisited both have a zero low half.
    if (entry == PositionTable::kNotFound || !IsNode(table_->Payload(entry))) return nullptr;
    return Materialize(entry + 1);
}

void SolutionCache::ForEach(
    const std::function<void(const std::string&, const NodePtr&)>& visit) const {
    if (!table_) return;
    const int words = codec_->WordsPerKey();
    for (std::uint32_t entry = 0; entry < table_->Size(); ++entry) {
        if (!IsNode(table_->Payload(entry))) continue;
        const std::uint64_t* key = table_->Key(entry);
        // A superseded entry keeps its key and node, but the lookup returns the later entry, so
        // each position is visited once at most.
        if (table_->Find(key, PositionTable::Hash(key, words)) != entry) continue;  // superseded
        visit(codec_->CanonicalString(key), Materialize(entry + 1));
    }
}

std::size_t SolutionCache::MemoryBytes() const {
    return table_ ? table_->MemoryBytes() : 0;
}
