// The solver's memo: for each position (any order of its tubes), the best solution found from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/CanonicalMove.h"
#include "core/ChunkedArray.h"
#include "core/Node.h"
#include "core/PositionCodec.h"
#include "core/PositionTable.h"
#include "core/SortBallModel.h"

// Positions are packed keys and solutions are chains of packed nodes in an arena, shared between
// entries (a node's parent is the cached solution of the next position) and freed with the cache.
// Node chains are handed out as Node<CanonicalMove> copies. A cache serves boards of one level:
// the first board it sees fixes its tube count and colours. Not thread-safe by itself: when
// several threads can reach a cache, every access goes under SortBallModelSolver::Mutex().
class SolutionCache final {
public:
    using NodePtr = std::shared_ptr<const Node<CanonicalMove>>;

    SolutionCache() = default;
    SolutionCache(const SolutionCache&) = delete;
    SolutionCache& operator=(const SolutionCache&) = delete;

    std::size_t Count() const { return solved_; }  // positions with a solution
    // The cached solution of the board's position, or none.
    NodePtr Find(const SortBallModel& board) const;
    // Every cached position as its canonical string with its solution, in no particular order.
    void ForEach(const std::function<void(const std::string& canonical, const NodePtr& node)>& visit) const;
    std::size_t MemoryBytes() const;

private:
    friend class SolverSearch;
    friend class SortBallModelSolver;

    struct PackedNode {
        std::uint64_t move;     // (source tube code << 32) | destination tube code, before the move
        std::uint32_t parent;   // node reference, 0 for none
        std::int32_t counter;
    };

    // Table values: 0 for no solution known, kVisited for a position the building search marked
    // as seen without a solution, else a node reference (node index + 1).
    static constexpr std::uint32_t kVisited = 0xFFFFFFFFu;
    static bool IsNode(std::uint32_t value) { return value != 0 && value != kVisited; }

    bool Adopt(const SortBallModel& board);  // fixes the codec on first use; false when the board does not fit
    std::uint32_t AddNode(std::uint64_t move, std::uint32_t parent, std::int32_t counter);
    const PackedNode& NodeAt(std::uint32_t ref) const { return *nodes_.At(ref - 1); }
    NodePtr Materialize(std::uint32_t ref) const;

    std::optional<PositionCodec> codec_;
    std::unique_ptr<PositionTable> table_;
    ChunkedArray<PackedNode> nodes_;
    std::size_t solved_ = 0;
};
