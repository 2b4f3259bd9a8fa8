// Zero-filled memory for the solver's tables: all but small blocks are mapped straight from the
// system, so pages cost memory only once written and go back whole when the table goes; the large
// ones are backed by huge pages where the system offers them (random probes into tables of
// hundreds of megabytes otherwise spend their time in page walks).
#pragma once

#include <cstddef>
#include <memory>

struct LargeBufferFree {
    std::size_t bytes = 0;  // as mapped; 0 for a block from the heap
    void operator()(void* p) const noexcept;
};

template <typename T>
using LargeBuffer = std::unique_ptr<T[], LargeBufferFree>;

// Zero-filled; std::bad_alloc when out of memory. Sets *allocated for the deleter.
void* AllocateLarge(std::size_t bytes, std::size_t* allocated);

template <typename T>
LargeBuffer<T> MakeLargeBuffer(std::size_t count) {
    std::size_t allocated = 0;
    T* p = static_cast<T*>(AllocateLarge(count * sizeof(T), &allocated));
    return LargeBuffer<T>(p, LargeBufferFree{allocated});
}

// Hands the heap's free pages back to the system. A finished solve frees many small blocks among
// ones that live on, and the heap would otherwise keep the holes they leave as its own.
void ReturnFreedMemory();
