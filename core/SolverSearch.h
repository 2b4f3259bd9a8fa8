// The solver's depth-first search with memoisation, run with an explicit stack.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "core/CancellationSource.h"
#include "core/PositionTable.h"
#include "core/SolutionCache.h"
#include "core/SortBallModel.h"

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
    SolverSearch(const SortBallModel& board, SolutionCache& cache, bool exclusive, std::mutex& mutex,
                 const CancellationSource* cts);

    // The search from the board; numberOfCores > 0 splits the first moves by source tube and
    // keeps chunk number core.
    Found Run(int numberOfCores, int core);

private:
    struct Frame {
        std::uint32_t entry;  // this position's entry in the visited table
        std::int16_t f, t, fEnd, firstEmpty;
        std::uint64_t bestMove;
        std::uint32_t bestChild;
        std::int32_t bestCounter;  // 0 while there is no best
        std::uint64_t pendingMove;  // the move whose child frame is running
    };

    std::uint32_t Top(int i) const { return (codes_[i] >> ((4 - lens_[i]) * bits_)) & mask_; }
    bool Finished(int i) const { return lens_[i] == 0 || (lens_[i] == 4 && codes_[i] == Top(i) * repeat_); }
    bool CanMove(int f, int t) const;
    void Play(int f, int t);
    std::uint64_t ComputeKey();  // packs the current position into key_ and returns its hash
    bool Enter(int numberOfCores, int core, std::uint32_t entry, std::uint64_t hash, Found* found);
    Found Finish(const Frame& frame);
    Found LockedFind(std::uint64_t hash);
    void Consider(Frame& frame, std::uint64_t move, Found child) const;

    SolutionCache& cache_;
    PositionTable& table_;
    const bool exclusive_;
    std::mutex& mutex_;
    const CancellationSource* cts_;
    std::unique_ptr<PositionTable> visited_;  // only when not exclusive

    int tubes_;
    int bits_;
    std::uint32_t mask_;
    std::uint32_t repeat_;  // a colour value times this is a completed tube
    int words_;
    std::vector<std::uint32_t> codes_;
    std::vector<std::uint8_t> lens_;
    int unfinished_ = 0;  // tubes neither empty nor completed
    std::vector<std::uint32_t> sorted_;
    std::vector<std::uint64_t> key_;
    std::vector<std::uint8_t> keyWord_, keyShift_;
    std::vector<Frame> frames_;
};
