// The solver's depth-first search with memoisation, run with an explicit stack.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "core/CancellationSource.h"
#include "core/PositionTable.h"
#include "core/SolutionCache.h"
#include "core/SortBallModel.h"
#include "core/SortedLanes.h"

// One top-level search from one board. It plays moves on its own packed copy of the board, in
// the source-major order of the board's move enumeration, and keeps the recursive search's
// results and tie-breaks exactly: each frame of the stack is one call of the recursion.
//
// Exclusive: no other thread can reach the cache during the search (a fresh cache), so the
// "visited" marks (the current path and the dead ends) are kept in the cache's own table, one
// entry per position, and no lock is taken. Otherwise the search keeps its own visited table and
// takes the mutex around every access to the cache.
class SolverSearch final {
public:
    struct Found {
        std::uint32_t ref = 0;  // node reference in the cache, 0 for none
        std::int32_t counter = 0;
    };

    // std::invalid_argument when the board does not fit a cache built for another board.
    SolverSearch(const SortBallModel& board, SolutionCache& cache, bool exclusive,
                 std::mutex& mutex, const CancellationSource* cts);

    // The search from the board; numberOfCores > 0 splits the first moves by source tube and
    // keeps chunk number core.
    Found Run(int numberOfCores, int core);

    // With a budget, the search throws PositionBudgetExceeded once it has seen that many
    // positions (0: no budget).
    void SetPositionBudget(std::uint32_t positions) { budget_ = positions; }

private:
    struct Frame {
        std::uint32_t entry;                         // this position's entry in the visited table
        std::uint32_t movesBegin, cursor, movesEnd;  // this position's legal moves in moves_
        std::uint64_t bestMove;  // (source code << 32) | destination code, before the move
        std::uint32_t bestChild;
        std::int32_t bestCounter;  // 0 while there is no best
    };
    struct Move {
        std::uint64_t hash;  // of the position the move leads to, whose key is in moveKeys_
        std::uint16_t from, to;
        bool solves;
    };
    // The working rows of one key layout (Lane-bit codes, at most N tubes).
    template <typename Lane, std::size_t N>
    struct Rows {
        using Ops = SortedLanes<Lane, N>;
        static constexpr std::size_t kWords = N * sizeof(Lane) / sizeof(std::uint64_t);
        typename Ops::Row current;  // the position being expanded
        typename Ops::Row source;   // a child's row after its source tube changed
        typename Ops::Row child;    // scratch for a child's row or a finished position's
    };

    // kWholeRow: the key's words are the row's (no lane past the row's is padding).
    template <typename Lane, std::size_t N, bool kWholeRow>
    Found RunIn(int numberOfCores, int core);
    template <typename Lane, std::size_t N>
    Rows<Lane, N>& RowsOf();

    std::uint32_t Top(int i) const { return (codes_[i] >> ((4 - lens_[i]) * bits_)) & mask_; }
    bool Finished(std::uint32_t code, int len) const {
        return len == 0 || (len == 4 && code == (code & mask_) * repeat_);
    }
    [[gnu::always_inline]] void Play(int f, int t);
    void Mark(int i);  // puts tube i into the masks below
    // Appends the legal moves from sources [fStart, fEnd) in enumeration order with the keys they
    // lead to and their hashes (from this position's hash), leaving out moves whose result is
    // known without a lookup (see the definition): among them the move backFrom -> backTo, which
    // undoes the move that led here.
    template <typename Lane, std::size_t N>
    void GenerateMoves(std::uint64_t hash, int fStart, int fEnd, int backFrom, int backTo);
    // One call of the recursive search on the current position, whose key is in key: either it
    // ends at once (result in *found, false) or it pushes a frame (true).
    template <typename Lane, std::size_t N>
    bool Enter(int numberOfCores, int core, const std::uint64_t* key, std::uint32_t entry,
               std::uint64_t hash, int backFrom, int backTo, Found* found);
    template <typename Lane, std::size_t N, bool kWholeRow>
    Found Finish(const Frame& frame);
    Found LockedFind(const std::uint64_t* key, std::uint64_t hash);
    void Consider(Frame& frame, std::uint64_t move, Found child) const;

    SolutionCache& cache_;
    PositionTable& table_;
    const bool exclusive_;
    std::mutex& mutex_;
    const CancellationSource* cts_;
    std::uint32_t budget_ = 0;
    std::unique_ptr<PositionTable> visited_;  // only when not exclusive
    const PositionCodec& codec_;

    int tubes_;
    int bits_;
    std::uint32_t mask_;
    std::uint32_t repeat_;  // a colour value times this is a completed tube
    // By a tube's ball count: the mask that clears its top ball, and the shift of a ball put on it.
    std::array<std::uint32_t, 5> clearTop_{};
    std::array<std::uint32_t, 4> pushShift_{};
    int words_;
    std::array<std::uint32_t, PositionCodec::kMostTubes> codes_{};  // by board position
    // By board position, zero past the last tube, so that a tube mask of one value is a pair of
    // vector compares (TubesWith).
    alignas(16) std::array<std::uint8_t, PositionCodec::kMostTubes> lens_{};
    alignas(
        16) std::array<std::uint8_t, PositionCodec::kMostTubes> tops_{};  // the top ball's colour
                                                                          // value, 0 when empty
    // Tube masks by board position, kept up to date as moves are played.
    std::uint32_t empty_ = 0;
    std::uint32_t unfinished_ = 0;  // neither empty nor completed: the possible sources
    std::array<std::uint32_t, 256>
        accepts_{};  // by colour value: tubes whose top is that colour and not full
    std::vector<std::uint64_t> rootKey_;
    Rows<std::int16_t, 16> narrow_;
    Rows<std::int16_t, 32> narrowWide_;
    Rows<std::uint32_t, 32> wide_;
    std::vector<Frame> frames_;  // the first depth_ are the stack; it only grows
    std::size_t depth_ = 0;
    // The moves of the positions on the path, the first moveCount_ of moves_, and move i's key,
    // padded to a whole row, at i * the row's words in moveKeys_; both only grow.
    std::vector<Move> moves_;
    std::vector<std::uint64_t> moveKeys_;
    std::size_t moveCount_ = 0;
};
