// The explicit-stack search: each frame is one call of the recursive search, resumed after its child.
#include "core/SolverSearch.h"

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
      cts_(cts) {
    const PositionCodec& codec = *cache_.codec_;
    tubes_ = codec.TubeCount();
    bits_ = codec.BitsPerBall();
    mask_ = (1u << bits_) - 1;
    repeat_ = 1u | (1u << bits_) | (1u << (2 * bits_)) | (1u << (3 * bits_));
    words_ = codec.WordsPerKey();
    for (const auto& tube : board.Tubes()) {
        codes_.push_back(codec.TubeCode(tube));
        lens_.push_back(static_cast<std::uint8_t>(tube.Balls().size()));
    }
    for (int i = 0; i < tubes_; ++i) unfinished_ += Finished(i) ? 0 : 1;
    sorted_.resize(static_cast<std::size_t>(tubes_));
    key_.resize(static_cast<std::size_t>(words_));
    const int codeBits = 4 * bits_;
    const int perWord = 64 / codeBits;
    for (int i = 0; i < tubes_; ++i) {
        keyWord_.push_back(static_cast<std::uint8_t>(i / perWord));
        keyShift_.push_back(static_cast<std::uint8_t>((i % perWord) * codeBits));
    }
    if (!exclusive_) visited_ = std::make_unique<PositionTable>(words_);
}

bool SolverSearch::CanMove(int f, int t) const {
    const int lf = lens_[f];
    if (lf == 0 || f == t) return false;
    const std::uint32_t ball = Top(f);
    if (lf == 4 && codes_[f] == ball * repeat_) return false;  // completed tubes are locked
    const int lt = lens_[t];
    if (lt == 0) return true;
    if (lt == 4) return false;
    return Top(t) == ball;
}

void SolverSearch::Play(int f, int t) {
    unfinished_ -= (Finished(f) ? 0 : 1) + (Finished(t) ? 0 : 1);
    const std::uint32_t ball = Top(f);
    codes_[f] &= ~(mask_ << ((4 - lens_[f]) * bits_));
    --lens_[f];
    codes_[t] |= ball << ((3 - lens_[t]) * bits_);
    ++lens_[t];
    unfinished_ += (Finished(f) ? 0 : 1) + (Finished(t) ? 0 : 1);
}

std::uint64_t SolverSearch::ComputeKey() {
    for (int i = 0; i < tubes_; ++i) {
        const std::uint32_t code = codes_[i];
        int j = i;
        while (j > 0 && sorted_[j - 1] > code) {
            sorted_[j] = sorted_[j - 1];
            --j;
        }
        sorted_[j] = code;
    }
    for (int w = 0; w < words_; ++w) key_[w] = 0;
    for (int i = 0; i < tubes_; ++i) key_[keyWord_[i]] |= static_cast<std::uint64_t>(sorted_[i]) << keyShift_[i];
    return PositionTable::Hash(key_.data(), words_);
}

SolverSearch::Found SolverSearch::LockedFind(std::uint64_t hash) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::uint32_t entry = table_.Find(key_.data(), hash);
    if (entry == PositionTable::kNotFound) return {};
    const std::uint32_t value = table_.Value(entry);
    if (!SolutionCache::IsNode(value)) return {};
    return {value, cache_.NodeAt(value).counter};
}

bool SolverSearch::Enter(int numberOfCores, int core, std::uint32_t entry, std::uint64_t hash, Found* found) {
    *found = {};
    if (cts_ != nullptr && cts_->IsCancellationRequested()) return false;
    if (exclusive_) {
        if (entry == PositionTable::kNotFound) entry = table_.FindOrInsert(key_.data(), hash);
        const std::uint32_t value = table_.Value(entry);
        if (SolutionCache::IsNode(value)) {
            *found = {value, cache_.NodeAt(value).counter};
            return false;
        }
        table_.Value(entry) = SolutionCache::kVisited;
    } else {
        *found = LockedFind(hash);
        if (found->ref != 0) return false;
        entry = visited_->FindOrInsert(key_.data(), hash);
        visited_->Value(entry) = 1;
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

    std::int16_t firstEmpty = -1;
    for (int i = 0; i < tubes_ && firstEmpty < 0; ++i)
        if (lens_[i] == 0) firstEmpty = static_cast<std::int16_t>(i);
    frames_.push_back(Frame{entry, static_cast<std::int16_t>(fStart), 0, static_cast<std::int16_t>(fEnd),
                            firstEmpty, 0, 0, 0, 0});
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
        table_.Value(frame.entry) = ref;
        ++cache_.solved_;
        return {ref, frame.bestCounter};
    }
    visited_->Value(frame.entry) = 0;
    const std::uint64_t* key = visited_->Key(frame.entry);
    std::lock_guard<std::mutex> lock(mutex_);
    const std::uint32_t ref = cache_.AddNode(frame.bestMove, frame.bestChild, frame.bestCounter);
    const std::uint32_t entry = table_.FindOrInsert(key, PositionTable::Hash(key, words_));
    std::uint32_t& value = table_.Value(entry);
    if (!SolutionCache::IsNode(value)) {
        value = ref;
        ++cache_.solved_;
    } else if (cache_.NodeAt(value).counter > frame.bestCounter) {
        value = ref;
    }
    return {ref, frame.bestCounter};
}

SolverSearch::Found SolverSearch::Run(int numberOfCores, int core) {
    Found found;
    if (!Enter(numberOfCores, core, PositionTable::kNotFound, ComputeKey(), &found)) return found;
    for (;;) {
        bool descended = false;
        {
            Frame& fr = frames_.back();
            while (fr.f < fr.fEnd) {
                if (fr.t >= tubes_) {
                    ++fr.f;
                    fr.t = 0;
                    continue;
                }
                const int f = fr.f;
                const int t = fr.t++;  // resume after this pair once its child returns
                if (!CanMove(f, t)) continue;
                // A lone ball moved to an empty tube gives the same position, which is on the path.
                // With the cache to itself, a second empty destination repeats the first one's result.
                if (lens_[t] == 0 && (lens_[f] == 1 || (exclusive_ && t != fr.firstEmpty))) continue;
                const std::uint64_t move = (static_cast<std::uint64_t>(codes_[f]) << 32) | codes_[t];
                Play(f, t);
                if (unfinished_ == 0) {  // the first move that solves the position ends this level
                    Play(t, f);
                    fr.bestMove = move;
                    fr.bestChild = 0;
                    fr.bestCounter = 1;
                    break;
                }
                const std::uint64_t hash = ComputeKey();
                std::uint32_t entry = PositionTable::kNotFound;
                if (exclusive_) {
                    entry = table_.FindOrInsert(key_.data(), hash);
                    const std::uint32_t value = table_.Value(entry);
                    if (value != 0) {
                        Play(t, f);
                        if (value != SolutionCache::kVisited) Consider(fr, move, {value, cache_.NodeAt(value).counter});
                        continue;
                    }
                } else {
                    const std::uint32_t seen = visited_->Find(key_.data(), hash);
                    if (seen != PositionTable::kNotFound && visited_->Value(seen) != 0) {
                        Play(t, f);
                        continue;
                    }
                    const Found cached = LockedFind(hash);
                    if (cached.ref != 0) {
                        Play(t, f);
                        Consider(fr, move, cached);
                        continue;
                    }
                }
                fr.pendingMove = move;
                Found child;
                if (Enter(0, 0, entry, hash, &child)) {
                    descended = true;  // fr may have moved with the stack
                    break;
                }
                Play(t, f);
                if (child.ref != 0) Consider(fr, move, child);
            }
        }
        if (descended) continue;
        const Found result = Finish(frames_.back());
        frames_.pop_back();
        if (frames_.empty()) return result;
        Frame& parent = frames_.back();
        Play(parent.t - 1, parent.f);
        if (result.ref != 0) Consider(parent, parent.pendingMove, result);
    }
}
