// The explicit-stack search: each frame is one call of the recursive search, resumed after its child.
#include "core/SolverSearch.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

SolverSearch::SolverSearch(const SortBallModel& board, SolutionCache& cache, bool exclusive, std::mutex& mutex,
                           const CancellationSource* cts)
    : cache_(cache),
      table_([&]() -> PositionTable& {
          std::unique_lock<std::mutex> lock(mutex, std::defer_lock);
          if (!exclusive) lock.lock();
          if (!cache.Adopt(board)) throw std::invalid_argument("The board does not fit the solution cache");
          return *cache.table_;
      }()),
      exclusive_(exclusive),
      mutex_(mutex),
      cts_(cts),
      codec_(*cache.codec_) {
    tubes_ = codec_.TubeCount();
    if (tubes_ > 32) throw std::invalid_argument("The solver handles at most 32 tubes");
    bits_ = codec_.BitsPerBall();
    mask_ = (1u << bits_) - 1;
    repeat_ = 1u | (1u << bits_) | (1u << (2 * bits_)) | (1u << (3 * bits_));
    words_ = codec_.WordsPerKey();
    for (const auto& tube : board.Tubes()) {
        codes_.push_back(codec_.TubeCode(tube));
        lens_.push_back(static_cast<std::uint8_t>(tube.Balls().size()));
    }
    for (int i = 0; i < tubes_; ++i) unfinished_ += Finished(codes_[i], lens_[i]) ? 0 : 1;
    key_.resize(static_cast<std::size_t>(words_));
    sorted_ = codes_;
    std::sort(sorted_.begin(), sorted_.end());
    lanes_ = tubes_ <= static_cast<int>(kNarrowLanes) ? kNarrowLanes : kWideLanes;
    sorted_.resize(lanes_, kPadding);
    mergedF_ = sorted_;
    keyF_.resize(static_cast<std::size_t>(words_));
    if (!exclusive_) visited_ = std::make_unique<PositionTable>(words_);
}

void SolverSearch::Play(int f, int t) {
    unfinished_ -= (Finished(codes_[f], lens_[f]) ? 0 : 1) + (Finished(codes_[t], lens_[t]) ? 0 : 1);
    const std::uint32_t ball = Top(f);
    codes_[f] &= ~(mask_ << ((4 - lens_[f]) * bits_));
    --lens_[f];
    codes_[t] |= ball << ((3 - lens_[t]) * bits_);
    ++lens_[t];
    unfinished_ += (Finished(codes_[f], lens_[f]) ? 0 : 1) + (Finished(codes_[t], lens_[t]) ? 0 : 1);
}

namespace {

// Over a fixed width padded with the largest code, so the compiler vectorises it.
template <std::size_t kWidth>
std::size_t CountLess(const std::uint32_t* values, std::uint32_t v) {
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < kWidth; ++i) count += values[i] < v ? 1u : 0u;
    return count;
}

}  // namespace

void SolverSearch::GenerateMoves(int fStart, int fEnd, int backFrom, int backTo) {
    if (lanes_ == kNarrowLanes) {
        GenerateMovesIn<kNarrowLanes>(fStart, fEnd, backFrom, backTo);
    } else {
        GenerateMovesIn<kWideLanes>(fStart, fEnd, backFrom, backTo);
    }
}

template <std::size_t kLanes>
void SolverSearch::GenerateMovesIn(int fStart, int fEnd, int backFrom, int backTo) {
    // Destinations by the colour on top: a non-full tube accepts its own top colour, an empty one any.
    std::fill_n(accepts_.begin(), mask_ + 1, 0u);
    std::uint32_t* accepts = accepts_.data();
    std::uint32_t empties = 0;
    for (int i = 0; i < tubes_; ++i) {
        if (lens_[i] == 0) {
            empties |= 1u << i;
        } else if (lens_[i] < 4) {
            accepts[Top(i)] |= 1u << i;
        }
    }
    // A lone ball moved to an empty tube gives the same position, which is on the path. With the
    // cache to itself, a second empty destination repeats the first one's result exactly.
    const std::uint32_t emptyTargets = exclusive_ ? (empties & (~empties + 1)) : empties;
    std::uint32_t* const mergedF = mergedF_.data();
    std::uint64_t* const keyF = keyF_.data();
    for (int f = fStart; f < fEnd; ++f) {
        const int lf = lens_[f];
        if (lf == 0) continue;
        const std::uint32_t ball = Top(f);
        if (lf == 4 && codes_[f] == ball * repeat_) continue;  // completed tubes are locked
        std::uint32_t targets = (accepts[ball] | (lf == 1 ? 0 : emptyTargets)) & ~(1u << f);
        if (f == backFrom) targets &= ~(1u << backTo);  // straight back to the previous position, on the path
        if (targets == 0) continue;
        const std::uint32_t oldF = codes_[f];
        const std::uint32_t newF = oldF & ~(mask_ << ((4 - lf) * bits_));
        const int unfinishedF = Finished(oldF, lf) ? 0 : 1;
        const int unfinishedNewF = Finished(newF, lf - 1) ? 0 : 1;

        // The sorted codes with oldF replaced by the smaller newF, which moves left; shared by
        // every destination of this source.
        std::copy_n(sorted_.begin(), kLanes, mergedF);
        const std::size_t iF = CountLess<kLanes>(sorted_.data(), oldF);
        const std::size_t p = CountLess<kLanes>(sorted_.data(), newF);
        std::copy_backward(mergedF + p, mergedF + iF, mergedF + iF + 1);
        mergedF[p] = newF;
        codec_.Pack(mergedF_, keyF);
        while (targets != 0) {
            const int t = std::countr_zero(targets);
            targets &= targets - 1;
            const int lt = lens_[t];
            const std::uint32_t oldT = codes_[t];
            const std::uint32_t newT = oldT | (ball << ((3 - lt) * bits_));
            const int unfinished = unfinished_ - unfinishedF - (Finished(oldT, lt) ? 0 : 1) + unfinishedNewF +
                                   (Finished(newT, lt + 1) ? 0 : 1);

            // Then oldT replaced by the larger newT, which moves right, as the key is packed.
            const std::size_t q = CountLess<kLanes>(mergedF, oldT);
            const std::size_t r = CountLess<kLanes>(mergedF, newT);
            const std::size_t keyAt = moves_.size() * static_cast<std::size_t>(words_);
            if (moveKeys_.size() < keyAt + static_cast<std::size_t>(words_)) moveKeys_.resize(2 * moveKeys_.size() + 64);
            std::uint64_t* const key = &moveKeys_[keyAt];
            codec_.ReplaceField(keyF, q, r - 1, newT, key);
            const std::uint64_t hash = PositionTable::Hash(key, words_);
            if (exclusive_) table_.PrefetchSlot(hash);  // a shared table may be growing under another thread
            moves_.push_back(Move{hash, static_cast<std::uint16_t>(f), static_cast<std::uint16_t>(t), unfinished == 0});
        }
    }
}

SolverSearch::Found SolverSearch::LockedFind(const std::uint64_t* key, std::uint64_t hash) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::uint32_t entry = table_.Find(key, hash);
    if (entry == PositionTable::kNotFound) return {};
    const std::uint32_t value = table_.Value(entry);
    if (!SolutionCache::IsNode(value)) return {};
    return {value, table_.Counter(entry)};
}

bool SolverSearch::Enter(int numberOfCores, int core, std::uint32_t entry, std::uint64_t hash, int backFrom,
                         int backTo, Found* found) {
    *found = {};
    if (cts_ != nullptr && cts_->IsCancellationRequested()) return false;
    if (exclusive_) {
        if (entry == PositionTable::kNotFound) entry = table_.FindOrInsert(key_.data(), hash);
        const std::uint32_t value = table_.Value(entry);
        if (SolutionCache::IsNode(value)) {
            *found = {value, table_.Counter(entry)};
            return false;
        }
        table_.Set(entry, SolutionCache::kVisited);
    } else {
        *found = LockedFind(key_.data(), hash);
        if (found->ref != 0) return false;
        entry = visited_->FindOrInsert(key_.data(), hash);
        visited_->Set(entry, 1);
    }

    int fStart = 0;
    int fEnd = tubes_;
    if (frames_.empty() && numberOfCores > 0) {
        const int c = std::min(tubes_, numberOfCores);
        const int d = tubes_ / c;
        const int r = tubes_ - c * d;
        fStart = core * d + std::min(core, r);
        fEnd = core < c ? fStart + d + (core < r ? 1 : 0) : fStart;
    }
    if (fStart >= fEnd) return false;  // the position stays visited, as a dead end

    codec_.Unpack(key_.data(), sorted_);
    const auto begin = static_cast<std::uint32_t>(moves_.size());
    GenerateMoves(fStart, fEnd, backFrom, backTo);
    frames_.push_back(Frame{entry, begin, begin, static_cast<std::uint32_t>(moves_.size()), 0, 0, 0});
    return true;
}

void SolverSearch::Consider(Frame& frame, std::uint64_t move, Found child) const {
    const std::int32_t counter = child.counter + 1;
    if (frame.bestCounter != 0 && counter >= frame.bestCounter) return;  // ties keep the move found first
    frame.bestMove = move;
    frame.bestChild = child.ref;
    frame.bestCounter = counter;
}

SolverSearch::Found SolverSearch::Finish(const Frame& frame) {
    if (frame.bestCounter == 0) return {};  // a dead end: it stays visited for the rest of the search
    if (exclusive_) {
        const std::uint32_t ref = cache_.AddNode(frame.bestMove, frame.bestChild, frame.bestCounter);
        table_.Set(frame.entry, ref, frame.bestCounter);
        ++cache_.solved_;
        return {ref, frame.bestCounter};
    }
    visited_->Set(frame.entry, 0);
    const std::uint64_t* key = visited_->Key(frame.entry);
    std::lock_guard<std::mutex> lock(mutex_);
    const std::uint32_t ref = cache_.AddNode(frame.bestMove, frame.bestChild, frame.bestCounter);
    const std::uint32_t entry = table_.FindOrInsert(key, PositionTable::Hash(key, words_));
    if (!SolutionCache::IsNode(table_.Value(entry))) {
        table_.Set(entry, ref, frame.bestCounter);
        ++cache_.solved_;
    } else if (table_.Counter(entry) > frame.bestCounter) {
        table_.Set(entry, ref, frame.bestCounter);
    }
    return {ref, frame.bestCounter};
}

SolverSearch::Found SolverSearch::Run(int numberOfCores, int core) {
    Found found;
    codec_.Pack(sorted_, key_.data());
    if (!Enter(numberOfCores, core, PositionTable::kNotFound, PositionTable::Hash(key_.data(), words_), -1, -1, &found))
        return found;
    for (;;) {
        bool descended = false;
        {
            Frame& fr = frames_.back();
            while (fr.cursor < fr.movesEnd) {
                const std::uint32_t index = fr.cursor++;  // resume after this move once its child returns
                const Move m = moves_[index];
                const std::uint64_t move = (static_cast<std::uint64_t>(codes_[m.from]) << 32) | codes_[m.to];
                if (m.solves) {  // the first move that solves the position ends this level
                    fr.bestMove = move;
                    fr.bestChild = 0;
                    fr.bestCounter = 1;
                    break;
                }
                const std::uint64_t* key = &moveKeys_[static_cast<std::size_t>(index) * words_];
                std::uint32_t entry = PositionTable::kNotFound;
                if (exclusive_) {
                    // The next move's slot was fetched during generation; its entry is fetched
                    // now, while this lookup runs, rather than all at once as they were generated.
                    if (fr.cursor < fr.movesEnd) table_.PrefetchEntry(moves_[fr.cursor].hash);
                    entry = table_.FindOrInsert(key, m.hash);
                    const std::uint32_t value = table_.Value(entry);
                    if (value != 0) {
                        if (value != SolutionCache::kVisited) Consider(fr, move, {value, table_.Counter(entry)});
                        continue;
                    }
                } else {
                    const std::uint32_t seen = visited_->Find(key, m.hash);
                    if (seen != PositionTable::kNotFound && visited_->Value(seen) != 0) continue;
                    const Found cached = LockedFind(key, m.hash);
                    if (cached.ref != 0) {
                        Consider(fr, move, cached);
                        continue;
                    }
                }
                std::copy(key, key + words_, key_.begin());
                Play(m.from, m.to);
                Found child;
                if (Enter(0, 0, entry, m.hash, m.to, m.from, &child)) {
                    descended = true;  // fr may have moved with the stack
                    break;
                }
                Play(m.to, m.from);
                if (child.ref != 0) Consider(fr, move, child);
            }
        }
        if (descended) continue;
        const Found result = Finish(frames_.back());
        moves_.resize(frames_.back().movesBegin);  // moveKeys_ keeps its size: a move's key is at its index
        frames_.pop_back();
        if (frames_.empty()) return result;
        Frame& parent = frames_.back();
        const Move m = moves_[parent.cursor - 1];
        Play(m.to, m.from);
        if (result.ref != 0) {
            Consider(parent, (static_cast<std::uint64_t>(codes_[m.from]) << 32) | codes_[m.to], result);
        }
    }
}
