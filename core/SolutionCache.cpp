// Lookup by board, the node arena, and turning packed chains back into canonical moves.
#include "core/SolutionCache.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

bool SolutionCache::Adopt(const SortBallModel& board) {
    if (!codec_) {
        codec_ = PositionCodec::ForBoard(board);
        if (!codec_) return false;
        table_ = std::make_unique<PositionTable>(codec_->WordsPerKey());
        return true;
    }
    return codec_->Fits(board);
}

std::uint32_t SolutionCache::AddNode(std::uint64_t move, std::uint32_t parent, std::int32_t counter) {
    if (nodes_.Size() >= 0xFFFFFFFEu) throw std::length_error("Too many solution nodes for the solver");
    const std::size_t index = nodes_.Append();
    *nodes_.At(index) = PackedNode{move, parent, counter};
    return static_cast<std::uint32_t>(index + 1);
}

SolutionCache::NodePtr SolutionCache::Materialize(std::uint32_t ref) const {
    std::vector<std::uint32_t> chain;
    for (std::uint32_t r = ref; r != 0; r = NodeAt(r).parent) chain.push_back(r);
    NodePtr next;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const PackedNode& packed = NodeAt(*it);
        CanonicalMove move(codec_->TubeString(static_cast<std::uint32_t>(packed.move >> 32)),
                           codec_->TubeString(static_cast<std::uint32_t>(packed.move)));
        next = std::make_shared<const Node<CanonicalMove>>(Node<CanonicalMove>{std::move(move), next, packed.counter});
    }
    return next;
}

SolutionCache::NodePtr SolutionCache::Find(const SortBallModel& board) const {
    if (!codec_ || !codec_->Fits(board)) return nullptr;
    std::vector<std::uint32_t> codes;
    for (const auto& tube : board.Tubes()) codes.push_back(codec_->TubeCode(tube));
    std::sort(codes.begin(), codes.end());
    std::vector<std::uint64_t> key(static_cast<std::size_t>(codec_->WordsPerKey()));
    codec_->Pack(codes, key.data());
    const std::uint32_t entry = table_->Find(key.data(), PositionTable::Hash(key.data(), codec_->WordsPerKey()));
    if (entry == PositionTable::kNotFound || !IsNode(table_->Value(entry))) return nullptr;
    return Materialize(table_->Value(entry));
}

void SolutionCache::ForEach(const std::function<void(const std::string&, const NodePtr&)>& visit) const {
    if (!table_) return;
    for (std::uint32_t entry = 0; entry < table_->Size(); ++entry)
        if (IsNode(table_->Value(entry)))
            visit(codec_->CanonicalString(table_->Key(entry)), Materialize(table_->Value(entry)));
}

std::size_t SolutionCache::MemoryBytes() const {
    return (table_ ? table_->MemoryBytes() : 0) + nodes_.MemoryBytes();
}
