// Zero-filled memory for the solver's big tables, backed by huge pages where the system offers
// them: random probes into tables of hundreds of megabytes otherwise spend their time in page walks.
#pragma once

#include <cstddef>
#include <memory>

struct LargeBufferFree {
    void operator()(void* p) const noexcept;
};

template <typename T>
using LargeBuffer = std::unique_ptr<T[], LargeBufferFree>;

void* AllocateLarge(std::size_t bytes);  // zero-filled; std::bad_alloc when out of memory

template <typename T>
LargeBuffer<T> MakeLargeBuffer(std::size_t count) {
    return LargeBuffer<T>(static_cast<T*>(AllocateLarge(count * sizeof(T))));
}
