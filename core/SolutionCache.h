// The solver's memo: for each position (any order of its tubes), the best solution found from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CanonicalMove.h"
#include "core/Node.h"
#include "core/PositionCodec.h"
#include "core/PositionTable.h"
#include "core/SortBallModel.h"

// Positions are packed keys in a table, and each position's solution node lives in its own table
// entry: the move (as the places of its two tubes among the position's sorted codes), the moves
// left, and the entry of the next position's node. Chains are thus shared between entries and
// freed with the cache; they are handed out as Node<CanonicalMove> copies. A cache serves boards of
// one level: the first board it sees fixes its tube count and colours. Not thread-safe by itself:
// when several threads can reach a cache, every access goes under SortBallModelSolver::Mutex().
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
    void ForEach(
        const std::function<void(const std::string& canonical, const NodePtr& node)>& visit) const;
    std::size_t MemoryBytes() const;

private:
    friend class SolverSearch;
    friend class SortBallModelSolver;

    // Table payloads: (parent << 32) | (counter << 10) | (source place << 5) | destination place,
    // where parent is the next node's reference (its entry + 1, 0 after the last move). With
    // counter 0 there is no node: 0 for no solution known, kVisited for a position the building
    // search marked as seen without one. A node reference is its entry + 1, 0 for none.
    static constexpr std::uint64_t kVisited = std::uint64_t{1} << 32;
    static constexpr std::int32_t kMaxCounter = (1 << 22) - 1;
    static bool IsNode(std::uint64_t payload) {
        return static_cast<std::uint32_t>(payload) >= (1u << 10);
    }
    static std::int32_t CounterOf(std::uint64_t payload) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(payload) >> 10);
    }
    static std::uint32_t ParentOf(std::uint64_t payload) {
        return static_cast<std::uint32_t>(payload >> 32);
    }
    // std::length_error past kMaxCounter moves.
    static std::uint64_t NodePayload(std::uint32_t parent, std::int32_t counter, std::size_t from,
                                     std::size_t to) {
        if (counter > kMaxCounter) TooManyMoves();
        return (static_cast<std::uint64_t>(parent) << 32) |
               (static_cast<std::uint64_t>(counter) << 10) | (from << 5) | to;
    }
    [[noreturn]] static void TooManyMoves();

    bool Adopt(const SortBallModel&
                   board);  // fixes the codec on first use; false when the board does not fit
    NodePtr Materialize(std::uint32_t ref) const;
    // The moves of the chain from ref, first move first: what Materialize's nodes hold, without
    // the nodes.
    std::vector<CanonicalMove> MovesFrom(std::uint32_t ref) const;
    CanonicalMove MoveOf(std::uint32_t ref) const;

    std::optional<PositionCodec> codec_;
    std::unique_ptr<PositionTable> table_;
    std::size_t solved_ = 0;
};
