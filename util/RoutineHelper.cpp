// Keyed routines and the container routine that forgets its key when its routine ends.
#include "util/RoutineHelper.h"

void RoutineHelper::StartRoutineOnce(const void* owner, engine::Routine routine) {
    RoutineKey key(owner, routine.Kind());
    auto it = routineMap.find(key);
    // An entry whose container no longer runs (this object was deactivated) does not block.
    if (it != routineMap.end() && it->second.IsRunning()) return;
    Launch(std::move(key), std::move(routine));
}

void RoutineHelper::StartRoutineReplace(const void* owner, engine::Routine routine) {
    RoutineKey key(owner, routine.Kind());
    if (auto it = routineMap.find(key); it != routineMap.end()) {
        const engine::RoutineHandle old = it->second;
        routineMap.erase(it);
        StopRoutine(old);  // its container is destroyed unresumed and never touches the new entry
    }
    Launch(std::move(key), std::move(routine));
}

bool RoutineHelper::IsRunning(const void* owner, const std::string& kind) const {
    auto it = routineMap.find(RoutineKey(owner, kind));
    return it != routineMap.end() && it->second.IsRunning();
}

void RoutineHelper::Launch(RoutineKey key, engine::Routine routine) {
    routineMap.erase(key);
    engine::RoutineHandle handle = StartRoutine(ContainerRoutine(key, std::move(routine)));
    // A routine that ended without waiting has already left; only a running one is kept.
    if (handle.IsRunning()) routineMap[std::move(key)] = handle;
}

engine::Routine RoutineHelper::ContainerRoutine(RoutineKey key, engine::Routine routine) {
    co_await routine;
    routineMap.erase(key);
}
