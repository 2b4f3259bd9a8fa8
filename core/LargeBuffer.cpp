// Anonymous mappings with a huge-page hint on Linux for large blocks; calloc for small ones.
#include "core/LargeBuffer.h"

#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
}

void* AllocateLarge(std::size_t bytes, std::size_t* allocated) {
#ifdef __linux__
    if (bytes >= kHugePage) {
        const std::size_t size = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        madvise(p, size, MADV_HUGEPAGE);  // only a hint: without it the memory works the same
        *allocated = size;
        return p;
    }
#endif
    void* p = std::calloc(bytes == 0 ? 1 : bytes, 1);
    if (p == nullptr) throw std::bad_alloc();
    *allocated = 0;
    return p;
}

void LargeBufferFree::operator()(void* p) const noexcept {
#ifdef __linux__
    if (bytes != 0) {
        munmap(p, bytes);
        return;
    }
#endif
    std::free(p);
}
