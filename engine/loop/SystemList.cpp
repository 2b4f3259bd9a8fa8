// Adding, removing and running the systems of one frame phase.
#include "engine/loop/SystemList.h"

#include <algorithm>
#include <utility>

#include "engine/loop/Guarded.h"

namespace engine {

Registration<SystemList> SystemList::Add(FramePhase phase, std::function<void()> system,
                                         int order) {
    // Ids start at 1 and are not reused, so an old registration cannot remove a newer system.
    const SystemId id = ++lastId_;
    // Stable by order: after every system of the same or lower order.
    auto at = std::find_if(systems_.begin(), systems_.end(),
                           [order](const System& x) { return x.order > order; });
    // With orders 0, 0, 5 in the list, a new 0 lands third, before the 5, whatever their phases.
    systems_.insert(at, System{id, phase, order, std::move(system)});
    return {*this, id};
}

void SystemList::Remove(SystemId id) {
    for (System& s : systems_)
        if (s.id == id) s.removed = true;
}

void SystemList::Run(FramePhase phase) {
    // Calls are copied because a system that adds another may reallocate systems_; the newcomer
    // waits for the phase's next run.
    std::vector<std::pair<SystemId, std::function<void()>>> due;
    for (const System& s : systems_)
        if (s.phase == phase && !s.removed) due.emplace_back(s.id, s.run);
    for (auto& [id, run] : due) {
        // Checked just before each call, so a system removed by an earlier one is skipped in this
        // same pass.
        const bool stillThere =
            std::any_of(systems_.begin(), systems_.end(),
                        [id = id](const System& s) { return s.id == id && !s.removed; });
        if (stillThere) Guarded([] { return "A frame system"; }, run);
    }
    std::erase_if(systems_, [](const System& s) { return s.removed; });
}

}  // namespace engine
