// The per-frame calls of the layers above the engine, each run in one phase of the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/loop/FramePhase.h"
#include "engine/loop/Registration.h"

namespace engine {

using SystemId = std::uint64_t;

// Lower order first, then in the order added. A system may add or remove systems; changes apply
// from the next run of that phase. What one throws is logged and the others still run.
class SystemList final {
public:
    using Entry = SystemId;

    SystemList() = default;
    SystemList(const SystemList&) = delete;
    SystemList& operator=(const SystemList&) = delete;

    // The system runs for as long as the registration is kept.
    [[nodiscard]] Registration<SystemList> Add(FramePhase phase, std::function<void()> system,
                                               int order);
    void Remove(SystemId id);
    void Run(FramePhase phase);

private:
    struct System {
        SystemId id;
        FramePhase phase;
        int order;
        std::function<void()> run;
        bool removed = false;
    };

    std::vector<System> systems_;
    SystemId lastId_ = 0;
};

using SystemRegistration = Registration<SystemList>;

}  // namespace engine
