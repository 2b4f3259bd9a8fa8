// Numbering the types kept per engine, and tearing them down.
#include "engine/loop/EngineLocals.h"

#include <atomic>

namespace engine {

std::size_t EngineLocals::NextId() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void EngineLocals::Clear() {
    while (!order_.empty()) {
        const std::size_t id = order_.back();
        order_.pop_back();
        // Out of the table first: its destructor may make others, which may grow the table.
        std::unique_ptr<Slot> doomed = std::move(slots_[id]);
    }
}

}  // namespace engine
