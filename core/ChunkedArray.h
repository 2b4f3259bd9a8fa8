// Append-only storage in chunks: growing never moves or copies what is already stored, so the
// peak memory of a large search stays close to what it holds. A first small chunk serves small
// searches (a hint's, say); after it every chunk has one size, so finding an element is a shift
// and a mask.
#pragma once

#include <cstddef>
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
        if (size_ == capacity_) AddChunk();
        return size_++;
    }

    T* At(std::size_t index) { return const_cast<T*>(std::as_const(*this).At(index)); }
    // Without a branch for the first chunk: counted from a whole chunk before the first group,
    // every chunk is a whole one.
    const T* At(std::size_t index) const {
        const std::size_t shifted = index + (kChunkSize - kFirstSize);
        return reinterpret_cast<const T*>(bases_[shifted >> kChunkBits] +
                                          (shifted & kChunkMask) * Stride());
    }

    // At for a caller that knows the group's width at compile time, from a copy of Bases() taken
    // since the last Append: the address is then a shift, a mask and a constant multiply.
    template <std::size_t kWidth>
    static const T* AtIn(const std::uintptr_t* bases, std::size_t index) {
        const std::size_t shifted = index + (kChunkSize - kFirstSize);
        return reinterpret_cast<const T*>(bases[shifted >> kChunkBits] +
                                          (shifted & kChunkMask) * (kWidth * sizeof(T)));
    }
    const std::uintptr_t* Bases() const { return bases_.data(); }

    std::size_t MemoryBytes() const { return memory_; }

private:
    static constexpr std::size_t kFirstSize = std::size_t{1} << 10;
    // 2^18 groups of 8-byte values are a whole number of 2 MB huge pages, whatever the width.
    static constexpr int kChunkBits = 18;
    static constexpr std::size_t kChunkSize = std::size_t{1} << kChunkBits;
    static constexpr std::size_t kChunkMask = kChunkSize - 1;

    std::size_t Stride() const { return width_ * sizeof(T); }  // bytes per group

    // Out of line, so that Append is small enough to inline where it is hot.
    [[gnu::noinline]] void AddChunk() {
        const std::size_t chunk = size_ == 0 ? kFirstSize : kChunkSize;
        chunks_.push_back(MakeLargeBuffer<T>(chunk * width_));
        // As if the first chunk were a whole one that ends where its groups do (see At).
        bases_.push_back(reinterpret_cast<std::uintptr_t>(chunks_.back().get()) -
                         (chunk == kFirstSize ? (kChunkSize - kFirstSize) * Stride() : 0));
        capacity_ += chunk;
        memory_ += chunk * width_ * sizeof(T);
    }

    std::size_t width_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t memory_ = 0;
    std::vector<LargeBuffer<T>> chunks_;
    std::vector<std::uintptr_t> bases_;  // by chunk: the address of its group 0
};
