// Anonymous mappings on Linux for blocks from malloc's own mapping threshold up, with a huge-page
// hint for large ones; calloc for smaller blocks; the heap trimmed on request.
#include "core/LargeBuffer.h"

#include <cstdlib>
#include <new>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// What malloc maps by itself until a freed mapping of its own raises the bar (see AllocateLarge).
constexpr std::size_t kMallocMapThreshold = std::size_t{128} << 10;

std::size_t RoundUp(std::size_t bytes, std::size_t unit) {
    return (bytes + unit - 1) / unit * unit;
}
}  // namespace

void* AllocateLarge(std::size_t bytes, std::size_t* allocated) {
#ifdef __linux__
    // Never handed to malloc from its threshold up: freeing a block that malloc mapped itself
    // raises the threshold to that size, and from then on every block under it (the tables of
    // each later level, growing by doubling) comes from the heap, which keeps the high-water mark
    // of the biggest level so far. Smaller blocks stay in the heap, which is quicker for the many
    // small searches of hints than a mapping each.
    if (bytes >= kMallocMapThreshold) {
        const bool huge = bytes >= kHugePage;
        const std::size_t size =
            RoundUp(bytes, huge ? kHugePage : static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)));
        // A block under a huge page is a slot array, whose probes soon touch every page: its pages
        // come in one call rather than a fault each.
        const int populate = huge ? 0 : MAP_POPULATE;
        void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | populate, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        // Only a hint: without it the memory works the same.
        if (huge) madvise(p, size, MADV_HUGEPAGE);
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

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
