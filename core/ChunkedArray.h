// Append-only storage in fixed chunks: growing never moves or copies what is already stored,
// so the peak memory of a large search stays close to what it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/LargeBuffer.h"

template <typename T>
class ChunkedArray final {
public:
    // Each element is a group of `width` values of T (a key of several words, say).
    explicit ChunkedArray(std::size_t width = 1) : width_(width) {}

    std::size_t Size() const { return size_; }
    std::size_t Width() const { return width_; }

    // Appends one group and returns its index; the group is zero-filled.
    std::size_t Append() {
        if ((size_ & kChunkMask) == 0) chunks_.push_back(MakeLargeBuffer<T>(kChunkSize * width_));
        return size_++;
    }

    T* At(std::size_t index) { return &chunks_[index >> kChunkBits][(index & kChunkMask) * width_]; }
    const T* At(std::size_t index) const { return &chunks_[index >> kChunkBits][(index & kChunkMask) * width_]; }

    std::size_t MemoryBytes() const { return chunks_.size() * kChunkSize * width_ * sizeof(T); }

private:
    static constexpr std::size_t kChunkBits = 18;  // whole huge pages for any width
    static constexpr std::size_t kChunkSize = std::size_t{1} << kChunkBits;
    static constexpr std::size_t kChunkMask = kChunkSize - 1;

    std::size_t width_;
    std::size_t size_ = 0;
    std::vector<LargeBuffer<T>> chunks_;
};
