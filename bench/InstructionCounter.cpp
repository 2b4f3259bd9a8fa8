// perf_event_open on Linux; nothing elsewhere.
#include "bench/InstructionCounter.h"

#ifdef __linux__
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#endif

// Opens a hardware instruction counter for the calling thread, which Start zeroes and enables and
// Stop disables and reads. A failed open leaves fd_ negative, which turns the other methods into
// no-ops.
InstructionCounter::InstructionCounter() {
#ifdef __linux__
    perf_event_attr attr;
    std::memset(&attr, 0, sizeof attr);
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    // Created stopped, so nothing is counted before Start().
    attr.disabled = 1;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    // Pid 0 with CPU -1 follows this thread on whichever processor it runs.
    fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
#endif
}

InstructionCounter::~InstructionCounter() {
#ifdef __linux__
    if (fd_ >= 0) close(fd_);
#endif
}

void InstructionCounter::Start() {
#ifdef __linux__
    if (fd_ < 0) return;
    ioctl(fd_, PERF_EVENT_IOC_RESET, 0);
    ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
#endif
}

std::optional<std::uint64_t> InstructionCounter::Stop() {
#ifdef __linux__
    if (fd_ < 0) return std::nullopt;
    ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
    std::uint64_t count = 0;
    // A count of zero is treated as no measurement, like a short read.
    if (read(fd_, &count, sizeof count) != static_cast<ssize_t>(sizeof count) || count == 0)
        return std::nullopt;
    return count;
#else
    return std::nullopt;
#endif
}
