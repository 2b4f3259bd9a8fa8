// Aligned allocation with a huge-page hint on Linux; plain zeroed memory elsewhere.
#include "core/LargeBuffer.h"

#include <cstdlib>
#include <cstring>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
}

void* AllocateLarge(std::size_t bytes) {
    const bool huge = bytes >= kHugePage;
    const std::size_t alignment = huge ? kHugePage : alignof(std::max_align_t);
    const std::size_t size = (bytes + alignment - 1) / alignment * alignment;
    void* p = std::aligned_alloc(alignment, size == 0 ? alignment : size);
    if (p == nullptr) throw std::bad_alloc();
#ifdef __linux__
    if (huge) madvise(p, size, MADV_HUGEPAGE);  // only a hint: without it the memory works the same
#endif
    std::memset(p, 0, size);
    return p;
}

void LargeBufferFree::operator()(void* p) const noexcept { std::free(p); }
