// Counts the instructions this thread retires in user space, from the CPU's counters.
#pragma once

#include <cstdint>
#include <optional>

// Where the kernel or the machine offers no counter (a virtual machine, a locked-down kernel),
// Stop() yields nothing and the figure is left out of the report.
class InstructionCounter final {
public:
    InstructionCounter();
    ~InstructionCounter();
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;

    void Start();
    std::optional<std::uint64_t> Stop();

private:
    int fd_ = -1;
};
