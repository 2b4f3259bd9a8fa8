// Test helper: a component whose member routines wait in each way a routine can, and that notes in
// its own memory when they resume.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/routines/CompletionSource.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Waits.h"

namespace enginetest {

// What the routines wait for; kept outside the owner so that only the owner's own memory is
// touched by a resume (a resume after its destruction shows under AddressSanitizer).
struct WaitTargets {
    bool flag = false;
    engine::CompletionSource<int> source;
    engine::RoutineHandle other;  // a long routine of someone else
};

class WaitingOwner final : public engine::Component {
public:
    explicit WaitingOwner(std::vector<std::string>& notes) : notes_(notes), tag_(Name()) {}

    engine::Routine OnTime() {
        co_await engine::WaitForSeconds(1);
        Note("resumed");
    }
    engine::Routine OnCondition(WaitTargets& w) {
        co_await engine::WaitUntil([this, &w] {
            ++polls_;
            return w.flag;
        });
        Note("resumed");
    }
    engine::Routine OnTask(WaitTargets& w) {
        engine::Task<int> task = w.source.GetTask();
        const int value = co_await task;
        Note("resumed " + std::to_string(value));
    }
    engine::Routine OnRoutine(WaitTargets& w) {
        co_await w.other;
        Note("resumed");
    }
    engine::Routine OnInline() {
        co_await OnTime();
        Note("resumed after inline");
    }

private:
    void Note(const std::string& what) { notes_.push_back(tag_ + " " + what); }

    std::vector<std::string>& notes_;
    std::string tag_;
    int polls_ = 0;
};

// One row per way of waiting, for tables of tests.
struct WaitingRoutine {
    const char* name;
    engine::Routine (*make)(WaitingOwner&, WaitTargets&);
};

inline std::vector<WaitingRoutine> EveryWait() {
    return {
        {"OnTime", [](WaitingOwner& o, WaitTargets&) { return o.OnTime(); }},
        {"OnCondition", [](WaitingOwner& o, WaitTargets& w) { return o.OnCondition(w); }},
        {"OnTask", [](WaitingOwner& o, WaitTargets& w) { return o.OnTask(w); }},
        {"OnRoutine", [](WaitingOwner& o, WaitTargets& w) { return o.OnRoutine(w); }},
        {"OnInline", [](WaitingOwner& o, WaitTargets&) { return o.OnInline(); }},
    };
}

// Lets every wait above come due.
inline void Release(WaitTargets& w) {
    w.flag = true;
    w.source.SetResult(7);
}

}  // namespace enginetest
