// Keyed routines, each forgetting its key when it ends.
#include "util/RoutineHelper.h"

void RoutineHelper::StartRoutineOnce(const void* owner, engine::Routine routine) {
    RoutineKey key(owner, routine.Kind());
    auto it = routineMap.find(key);
    // An entry that no longer runs (this object was deactivated) does not block.
    if (it != routineMap.end() && it->second.IsRunning()) return;
    Launch(std::move(key), std::move(routine));
}

void RoutineHelper::StartRoutineReplace(const void* owner, engine::Routine routine) {
    RoutineKey key(owner, routine.Kind());
    if (auto it = routineMap.find(key); it != routineMap.end()) {
        const engine::RoutineHandle old = it->second;
        routineMap.erase(it);
        StopRoutine(old);  // finds no entry to forget
    }
    Launch(std::move(key), std::move(routine));
}

bool RoutineHelper::IsRunning(const void* owner, const std::string& kind) const {
    auto it = routineMap.find(RoutineKey(owner, kind));
    return it != routineMap.end() && it->second.IsRunning();
}

void RoutineHelper::Launch(RoutineKey key, engine::Routine routine) {
    routineMap.erase(key);
    const engine::RoutineHandle handle = StartRoutine(std::move(routine));
    // A routine that ended without waiting has already left; only a running one is kept.
    if (!handle.IsRunning()) return;
    routineMap[key] = handle;
    // However it ends; an entry replaced meanwhile runs and stays.
    handle.OnEnd([self = engine::Handle<RoutineHelper>(this), key](bool) {
        if (!self) return;
        auto it = self->routineMap.find(key);
        if (it != self->routineMap.end() && !it->second.IsRunning()) self->routineMap.erase(it);
    });
}
