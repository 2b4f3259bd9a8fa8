// The explicit-stack search: each frame is one call of the recursive search, resumed after its
// child.
#include "core/SolverSearch.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "core/PositionBudgetExceeded.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// The tubes among the first N whose byte in a by-position array of kMostTubes bytes equals
// value, as a mask.
template <std::size_t N>
std::uint32_t TubesWith(const std::uint8_t* bytes, std::uint8_t value) {
    static_assert(PositionCodec::kMostTubes == 32 && (N == 16 || N == 32));
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi8(static_cast<char>(value));
    const auto lo = static_cast<std::uint32_t>(_mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_load_si128(reinterpret_cast<const __m128i*>(bytes)), v)));
    if constexpr (N == 16) {
        return lo;
    } else {
        const auto hi = static_cast<std::uint32_t>(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_load_si128(reinterpret_cast<const __m128i*>(bytes + 16)), v)));
        return lo | hi << 16;
    }
#else
    std::uint32_t mask = 0;
    for (std::size_t i = 0; i < N; ++i) mask |= static_cast<std::uint32_t>(bytes[i] == value) << i;
    return mask;
#endif
}
}  // namespace

SolverSearch::SolverSearch(const SortBallModel& board, SolutionCache& cache, bool exclusive,
                           std::mutex& mutex, const CancellationSource* cts)
    : cache_(cache),
      table_([&]() -> PositionTable& {
          if (board.Tubes().size() > PositionCodec::kMostTubes)
              throw std::invalid_argument("The solver handles at most 32 tubes");
          std::unique_lock<std::mutex> lock(mutex, std::defer_lock);
          if (!exclusive) lock.lock();
          if (!cache.Adopt(board))
              throw std::invalid_argument("The board does not fit the solution cache");
          return *cache.table_;
      }()),
      exclusive_(exclusive),
      mutex_(mutex),
      cts_(cts),
      codec_(*cache.codec_) {
    tubes_ = codec_.TubeCount();
    bits_ = codec_.BitsPerBall();
    mask_ = (1u << bits_) - 1;
    repeat_ = 1u | (1u << bits_) | (1u << (2 * bits_)) | (1u << (3 * bits_));
    for (int len = 1; len <= 4; ++len) clearTop_[len] = ~(mask_ << ((4 - len) * bits_));
    for (int len = 0; len < 4; ++len) pushShift_[len] = (3 - len) * bits_;
    words_ = codec_.WordsPerKey();
    for (std::size_t i = 0; i < board.Tubes().size(); ++i) {
        lens_[i] = static_cast<std::uint8_t>(board.Tubes()[i].Balls().size());
        codes_[i] = codec_.TubeCode(board.Tubes()[i]);
    }
    for (int i = 0; i < tubes_; ++i) {
        tops_[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(lens_[static_cast<std::size_t>(i)] == 0 ? 0 : Top(i));
        Mark(i);
    }
    std::vector<std::uint32_t> sorted(codes_.begin(), codes_.begin() + tubes_);
    std::sort(sorted.begin(), sorted.end());
    rootKey_.resize(static_cast<std::size_t>(words_));
    codec_.Pack(sorted, rootKey_.data());
    // Lanes past the key's are padding for good; the guard lanes are only ever read.
    for (auto* row : {&narrow_.current, &narrow_.source, &narrow_.child}) row->Fill();
    for (auto* row : {&narrowWide_.current, &narrowWide_.source, &narrowWide_.child}) row->Fill();
    for (auto* row : {&wide_.current, &wide_.source, &wide_.child}) row->Fill();
    if (!exclusive_) visited_ = std::make_unique<PositionTable>(words_);
}

template <typename Lane, std::size_t N>
SolverSearch::Rows<Lane, N>& SolverSearch::RowsOf() {
    if constexpr (sizeof(Lane) == 4) {
        return wide_;
    } else if constexpr (N == 16) {
        return narrow_;
    } else {
        return narrowWide_;
    }
}

void SolverSearch::Mark(int i) {
    const std::uint32_t bit = 1u << i;
    const int len = lens_[i];
    if (len == 0) {
        empty_ |= bit;
        return;
    }
    if (len < 4) accepts_[tops_[i]] |= bit;
    if (!Finished(codes_[i], len)) unfinished_ |= bit;
}

inline void SolverSearch::Play(int f, int t) {
    // Also takes moves back, so the destination's top may differ from the ball.
    const std::uint32_t fromBit = 1u << f;
    const std::uint32_t toBit = 1u << t;
    const int lf = lens_[f];
    const int lt = lens_[t];
    const std::uint32_t ball = tops_[f];
    accepts_[ball] &= ~fromBit;
    codes_[f] &= clearTop_[lf];
    lens_[f] = static_cast<std::uint8_t>(lf - 1);
    if (lf == 1) {
        tops_[f] = 0;
        empty_ |= fromBit;
        unfinished_ &= ~fromBit;
    } else {  // one to three balls left
        tops_[f] = static_cast<std::uint8_t>(Top(f));
        accepts_[tops_[f]] |= fromBit;
        unfinished_ |= fromBit;
    }
    if (lt == 0) {
        empty_ &= ~toBit;
    } else {
        accepts_[tops_[t]] &= ~toBit;
    }
    codes_[t] |= ball << pushShift_[lt];
    lens_[t] = static_cast<std::uint8_t>(lt + 1);
    tops_[t] = static_cast<std::uint8_t>(ball);
    if (lt < 3) {
        accepts_[ball] |= toBit;
        unfinished_ |= toBit;
    } else if (codes_[t] == ball * repeat_) {
        unfinished_ &= ~toBit;
    } else {
        unfinished_ |= toBit;
    }
}

template <typename Lane, std::size_t N>
void SolverSearch::GenerateMoves(std::uint64_t hash, int fStart, int fEnd, int backFrom,
                                 int backTo) {
    using Ops = SortedLanes<Lane, N>;
    Rows<Lane, N>& rows = RowsOf<Lane, N>();
    const Lane* const current = rows.current.data();
    Lane* const source = rows.source.data();
    Lane* const child = rows.child.data();
    constexpr std::size_t kStride = Rows<Lane, N>::kWords;
    // Room for every move of this position first, so that the loops below write through plain
    // pointers; the buffers only grow, with the depth of the search.
    const std::size_t most = static_cast<std::size_t>(tubes_) * static_cast<std::size_t>(tubes_);
    if (moves_.size() < moveCount_ + most) {
        moves_.resize(2 * (moveCount_ + most));
        moveKeys_.resize(moves_.size() * kStride);
    }
    Move* const firstMove = moves_.data() + moveCount_;
    Move* out = firstMove;
    std::uint64_t* key = moveKeys_.data() + moveCount_ * kStride;
    // Copies of what the loops read, which the stores through key (vector stores, which may alias
    // anything) would otherwise make the compiler load again after every move.
    const std::uint32_t* const codes = codes_.data();
    const std::uint8_t* const lens = lens_.data();
    const std::uint32_t* const accepts = accepts_.data();
    const std::uint8_t* const tops = tops_.data();
    const std::uint32_t* const clearTop = clearTop_.data();
    const std::uint32_t* const pushShift = pushShift_.data();
    const std::uint32_t repeat = repeat_;
    const std::uint32_t unfinished = unfinished_;
    // A shared table may be growing under another thread: only a table of our own is read here.
    // A small one stays in the processor's caches anyway.
    const bool prefetch = exclusive_ && table_.SlotsWorthPrefetching();
    const PositionTable::SlotPrefetcher slots =
        prefetch ? table_.Prefetcher() : PositionTable::SlotPrefetcher{};
    // A lone ball moved to an empty tube gives the same position, which is on the path. With the
    // cache to itself, a second empty destination repeats the first one's result exactly.
    const std::uint32_t emptyTargets = exclusive_ ? (empty_ & (~empty_ + 1)) : empty_;
    const std::uint32_t range =
        static_cast<std::uint32_t>((std::uint64_t{1} << fEnd) - (std::uint64_t{1} << fStart));
    const std::uint32_t backBit = backTo >= 0 ? 1u << backTo : 0;
    // First the sources that have a destination, found from the destinations' side: there are
    // fewer tubes with room and a ball than possible sources, and each one's colour makes every
    // tube with that colour on top a source at once. With an empty tube to go to, so is every
    // tube of two or more balls. Empty and completed tubes (which are locked) are no sources.
    std::uint32_t movable = 0;
    for (std::uint32_t open = unfinished & ~TubesWith<N>(lens, 4); open != 0; open &= open - 1) {
        const int t = std::countr_zero(open);
        movable |= TubesWith<N>(tops, tops[t]) & ~(1u << t);
    }
    if (emptyTargets != 0) movable |= ~TubesWith<N>(lens, 1);
    movable &= unfinished & range;
    // Then the moves, sources in ascending order.
    for (; movable != 0; movable &= movable - 1) {
        const int f = std::countr_zero(movable);
        const int lf = lens[f];
        const std::uint32_t oldF = codes[f];
        const std::uint32_t ball = tops[f];
        // Non-full tubes with this colour on top, and an empty tube; not straight back to the
        // previous position, which is on the path (which may leave the source without a move).
        std::uint32_t targets = (accepts[ball] | (lf == 1 ? 0 : emptyTargets)) & ~(1u << f) &
                                ~(f == backFrom ? backBit : 0);
        if (targets == 0) continue;
        const std::uint32_t newF = oldF & clearTop[lf];
        // The move solves the board when the source is left empty, the destination completed and
        // every other tube is empty or completed already: so only a move of a lone ball onto the
        // one other unfinished tube can.
        const std::uint32_t others = unfinished & ~(1u << f);
        const std::uint32_t solvingTarget = lf == 1 && (others & (others - 1)) == 0 ? others : 0;
        const std::uint32_t completed = ball * repeat;

        // The sorted codes with oldF replaced by the smaller newF, shared by every destination.
        Ops::Lower(current, LaneOf<Lane>(oldF), LaneOf<Lane>(newF), source);
        const std::uint64_t sourceHash = hash - PositionTable::LaneHash(LaneOf<Lane>(oldF)) +
                                         PositionTable::LaneHash(LaneOf<Lane>(newF));
        for (; targets != 0; targets &= targets - 1) {
            const int t = std::countr_zero(targets);
            const int lt = lens[t];
            const std::uint32_t oldT = codes[t];
            const std::uint32_t newT = oldT | (ball << pushShift[lt]);
            const bool solves = (1u << t) == solvingTarget && newT == completed;

            // Then oldT replaced by the larger newT, which sorts after it.
            Ops::RaiseToKey(source, LaneOf<Lane>(oldT), LaneOf<Lane>(newT), child, key);
            const std::uint64_t childHash = sourceHash -
                                            PositionTable::LaneHash(LaneOf<Lane>(oldT)) +
                                            PositionTable::LaneHash(LaneOf<Lane>(newT));
            if (prefetch) slots.Prefetch(childHash);
            *out++ = Move{childHash, static_cast<std::uint16_t>(f), static_cast<std::uint16_t>(t),
                          solves};
            key += kStride;
        }
    }
    moveCount_ += static_cast<std::size_t>(out - firstMove);
}

SolverSearch::Found SolverSearch::LockedFind(const std::uint64_t* key, std::uint64_t hash) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::uint32_t entry = table_.Find(key, hash);
    if (entry == PositionTable::kNotFound) return {};
    const std::uint64_t payload = table_.Payload(entry);
    if (!SolutionCache::IsNode(payload)) return {};
    return {entry + 1, SolutionCache::CounterOf(payload)};
}

template <typename Lane, std::size_t N>
bool SolverSearch::Enter(int numberOfCores, int core, const std::uint64_t* key, std::uint32_t entry,
                         std::uint64_t hash, int backFrom, int backTo, Found* found) {
    *found = {};
    if (cts_ != nullptr && cts_->IsCancellationRequested()) return false;
    if (budget_ != 0 && (exclusive_ ? table_.Size() : visited_->Size()) >= budget_)
        throw PositionBudgetExceeded(budget_);
    if (exclusive_) {
        if (entry == PositionTable::kNotFound) entry = table_.FindOrInsert(key, hash);
        const std::uint64_t payload = table_.Payload(entry);
        if (SolutionCache::IsNode(payload)) {
            *found = {entry + 1, SolutionCache::CounterOf(payload)};
            return false;
        }
        table_.SetPayload(entry, SolutionCache::kVisited);
    } else {
        // Below the root the move that led here has just looked the position up and found
        // nothing; looking again is the same as if no other thread stored it in between, which
        // is one of the ways the threads may interleave anyway, so it costs a lock for nothing.
        if (depth_ == 0) {
            *found = LockedFind(key, hash);
            if (found->ref != 0) return false;
        }
        entry = visited_->FindOrInsert(key, hash);
        visited_->SetPayload(entry, 1);
    }

    int fStart = 0;
    int fEnd = tubes_;
    if (depth_ == 0 && numberOfCores > 0) {
        const int c = std::min(tubes_, numberOfCores);
        const int d = tubes_ / c;
        const int r = tubes_ - c * d;
        fStart = core * d + std::min(core, r);
        fEnd = core < c ? fStart + d + (core < r ? 1 : 0) : fStart;
    }
    if (fStart >= fEnd) return false;  // the position stays visited, as a dead end

    // The key goes first: generating moves may move the buffer it lies in.
    std::memcpy(RowsOf<Lane, N>().current.data(), key, sizeof(Lane) * N);
    const auto begin = static_cast<std::uint32_t>(moveCount_);
    GenerateMoves<Lane, N>(hash, fStart, fEnd, backFrom, backTo);
    if (depth_ == frames_.size()) frames_.resize(2 * depth_ + 16);
    frames_[depth_++] = Frame{entry, begin, begin, static_cast<std::uint32_t>(moveCount_), 0, 0, 0};
    return true;
}

void SolverSearch::Consider(Frame& frame, std::uint64_t move, Found child) const {
    const std::int32_t counter = child.counter + 1;
    if (frame.bestCounter != 0 && counter >= frame.bestCounter)
        return;  // ties keep the move found first
    frame.bestMove = move;
    frame.bestChild = child.ref;
    frame.bestCounter = counter;
}

template <typename Lane, std::size_t N, bool kWholeRow>
SolverSearch::Found SolverSearch::Finish(const Frame& frame) {
    if (frame.bestCounter == 0)
        return {};  // a dead end: it stays visited for the rest of the search
    using Ops = SortedLanes<Lane, N>;
    const std::uint64_t* key = exclusive_ ? table_.Key(frame.entry) : visited_->Key(frame.entry);
    // The move is kept as the places of its two tubes among this position's sorted codes.
    Lane* const row = RowsOf<Lane, N>().child.data();
    std::memcpy(
        row, key,
        kWholeRow ? sizeof(Lane) * N : static_cast<std::size_t>(words_) * sizeof(std::uint64_t));
    const std::uint64_t node = SolutionCache::NodePayload(
        frame.bestChild, frame.bestCounter,
        Ops::CountLess(row, LaneOf<Lane>(static_cast<std::uint32_t>(frame.bestMove >> 32))),
        Ops::CountLess(row, LaneOf<Lane>(static_cast<std::uint32_t>(frame.bestMove))));
    if (exclusive_) {
        table_.SetPayload(frame.entry, node);
        ++cache_.solved_;
        return {frame.entry + 1, frame.bestCounter};
    }
    visited_->SetPayload(frame.entry, 0);
    const std::uint64_t hash = PositionTable::Hash(key, words_);
    std::lock_guard<std::mutex> lock(mutex_);
    std::uint32_t entry = table_.FindOrInsert(key, hash);
    const std::uint64_t stored = table_.Payload(entry);
    if (!SolutionCache::IsNode(stored)) {
        ++cache_.solved_;
    } else {
        // Nodes already handed out keep the stored one as their next node; the better one takes
        // the key's place, and one no better is returned without being stored.
        entry = table_.Append(key, hash, SolutionCache::CounterOf(stored) > frame.bestCounter);
    }
    table_.SetPayload(entry, node);
    return {entry + 1, frame.bestCounter};
}

SolverSearch::Found SolverSearch::Run(int numberOfCores, int core) {
    // Keys that fill their whole row (the common case: 13 to 16 tubes) are looked up with the
    // word count fixed at compile time.
    const auto in = [&]<typename Lane, std::size_t N>() {
        if (words_ == static_cast<int>(Rows<Lane, N>::kWords))
            return RunIn<Lane, N, true>(numberOfCores, core);
        return RunIn<Lane, N, false>(numberOfCores, core);
    };
    if (codec_.CodeBits() == 32) return in.template operator()<std::uint32_t, 32>();
    if (tubes_ <= 16) return in.template operator()<std::int16_t, 16>();
    return in.template operator()<std::int16_t, 32>();
}

template <typename Lane, std::size_t N, bool kWholeRow>
SolverSearch::Found SolverSearch::RunIn(int numberOfCores, int core) {
    // Keys of moves are whole rows, the key's words followed by padding lanes.
    constexpr std::size_t kStride = Rows<Lane, N>::kWords;
    typename SortedLanes<Lane, N>::Row rootRow;
    rootRow.Fill();
    std::memcpy(rootRow.data(), rootKey_.data(), rootKey_.size() * sizeof(std::uint64_t));
    std::uint64_t root[kStride];
    std::memcpy(root, rootRow.data(), sizeof root);
    Found found;
    if (!Enter<Lane, N>(numberOfCores, core, root, PositionTable::kNotFound,
                        PositionTable::Hash(root, words_), -1, -1, &found))
        return found;
    for (;;) {
        bool descended = false;
        {
            // Taken again after every insert: one may grow the table or start a chunk.
            PositionTable::Reader<static_cast<int>(kStride)> reader{};
            if constexpr (kWholeRow) {
                if (exclusive_) reader = table_.ReaderOf<static_cast<int>(kStride)>();
            }
            Frame& fr = frames_[depth_ - 1];
            // The move buffers move only when a child's moves are made, after this loop.
            const Move* const moves = moves_.data();
            const std::uint64_t* const moveKeys = moveKeys_.data();
            while (fr.cursor < fr.movesEnd) {
                const std::uint32_t index =
                    fr.cursor++;  // resume after this move once its child returns
                const Move m = moves[index];
                const auto move = [&] {
                    return (static_cast<std::uint64_t>(codes_[m.from]) << 32) | codes_[m.to];
                };
                if (m.solves) {  // the first move that solves the position ends this level
                    fr.bestMove = move();
                    fr.bestChild = 0;
                    fr.bestCounter = 1;
                    break;
                }
                const std::uint64_t* key = moveKeys + index * kStride;
                std::uint32_t entry = PositionTable::kNotFound;
                if (exclusive_ && kWholeRow) {
                    std::size_t emptySlot = 0;
                    entry = reader.Find(key, m.hash, &emptySlot);
                    if (entry == PositionTable::kNotFound) {
                        entry = table_.InsertAt(emptySlot, m.hash, key);
                        reader = table_.ReaderOf<static_cast<int>(kStride)>();
                    } else if (const std::uint64_t payload = reader.Payload(entry); payload != 0) {
                        if (SolutionCache::IsNode(payload))
                            Consider(fr, move(), {entry + 1, SolutionCache::CounterOf(payload)});
                        continue;
                    }
                } else if (exclusive_) {
                    entry = table_.FindOrInsert<static_cast<int>(kStride)>(key, m.hash);
                    const std::uint64_t payload = table_.Payload(entry);
                    if (payload != 0) {
                        if (SolutionCache::IsNode(payload))
                            Consider(fr, move(), {entry + 1, SolutionCache::CounterOf(payload)});
                        continue;
                    }
                } else {
                    const std::uint32_t seen = visited_->Find(key, m.hash);
                    if (seen != PositionTable::kNotFound && visited_->Payload(seen) != 0) continue;
                    const Found cached = LockedFind(key, m.hash);
                    if (cached.ref != 0) {
                        Consider(fr, move(), cached);
                        continue;
                    }
                }
                Play(m.from, m.to);
                Found child;
                if (Enter<Lane, N>(0, 0, key, entry, m.hash, m.to, m.from, &child)) {
                    descended = true;  // fr may have moved with the stack
                    break;
                }
                Play(m.to, m.from);
                if (child.ref != 0) Consider(fr, move(), child);
            }
        }
        if (descended) continue;
        const Found result = Finish<Lane, N, kWholeRow>(frames_[depth_ - 1]);
        moveCount_ = frames_[depth_ - 1].movesBegin;
        if (--depth_ == 0) return result;
        Frame& parent = frames_[depth_ - 1];
        const Move m = moves_[parent.cursor - 1];
        Play(m.to, m.from);
        if (result.ref != 0) {
            Consider(parent, (static_cast<std::uint64_t>(codes_[m.from]) << 32) | codes_[m.to],
                     result);
        }
    }
}
