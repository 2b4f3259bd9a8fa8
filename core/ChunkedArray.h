// Append-only storage in chunks: growing never moves or copies what is already stored, so the
// peak memory of a large search stays close to what it holds. Chunks double from 1024 elements
// up to 2^18 and stay at that size, so a small search allocates little.
#pragma once

#include <cstddef>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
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
        if (size_ == capacity_) {
            const std::size_t chunk = size_ < kFirstSize ? kFirstSize : std::min(size_, kChunkSize);
            chunks_.push_back(MakeLargeBuffer<T>(chunk * width_));
            capacity_ += chunk;
            memory_ += chunk * width_ * sizeof(T);
        }
        return size_++;
    }

    T* At(std::size_t index) { return const_cast<T*>(std::as_const(*this).At(index)); }
    const T* At(std::size_t index) const {
        if (index >= kChunkSize) return &chunks_[(kGrowingChunks - 1) + (index >> kChunkBits)][(index & kChunkMask) * width_];
        if (index < kFirstSize) return &chunks_[0][index * width_];
        const auto bits = static_cast<int>(std::bit_width(index));  // chunk k >= 1 starts at 2^(9 + k)
        return &chunks_[static_cast<std::size_t>(bits - kFirstBits)][(index - (std::size_t{1} << (bits - 1))) * width_];
    }

    std::size_t MemoryBytes() const { return memory_; }

private:
    static constexpr int kFirstBits = 10;
    static constexpr std::size_t kFirstSize = std::size_t{1} << kFirstBits;
    static constexpr int kChunkBits = 18;
    static constexpr std::size_t kChunkSize = std::size_t{1} << kChunkBits;
    static constexpr std::size_t kChunkMask = kChunkSize - 1;
    static constexpr std::size_t kGrowingChunks = kChunkBits - kFirstBits + 1;  // 2^10, 2^10, 2^11 ... 2^17

    std::size_t width_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t memory_ = 0;
    std::vector<LargeBuffer<T>> chunks_;
};
