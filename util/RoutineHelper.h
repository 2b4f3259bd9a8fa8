// Runs routines on behalf of other objects under an (owner, kind) key: refused or replaced when one
// runs.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "util/SingletonComponent.h"

// The routines run on RoutineHelper's own object (which survives scene loads), not on the owner:
// disabling or deactivating the owner does not stop them; the owner is part of the key. A member
// routine of a component still belongs to that component (see engine::Routine): it ends, never
// resumed again, when the component is destroyed.
// The kind is the routine's kind name (see engine::Routine): one per routine-producing function.
class RoutineHelper final : public SingletonComponent<RoutineHelper> {
public:
    // Starts the routine unless one of the same kind for the same owner is still running.
    void StartRoutineOnce(const void* owner, engine::Routine routine);
    // Stops a running routine of the same kind for the same owner, where it stands, and starts this
    // one.
    void StartRoutineReplace(const void* owner, engine::Routine routine);
    bool IsRunning(const void* owner, const std::string& kind) const;

private:
    using RoutineKey = std::pair<const void*, std::string>;

    void Launch(RoutineKey key, engine::Routine routine);

    std::map<RoutineKey, engine::RoutineHandle> routineMap;
};
