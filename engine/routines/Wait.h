// What a suspended routine or task waits for, and the stamp that keeps it out of the phase it began
// in.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

enum class WaitKind {
    NextFrame,    // resumes after the update of a later frame
    FixedStep,    // resumes after the physics of a later fixed step
    EndOfFrame,   // resumes at the end of the frame, after rendering (the next one if begun there)
    GameSeconds,  // scaled game time; resumes after the update of the first later frame past the
                  // deadline
    RealSeconds,  // unscaled time, likewise
    Condition,    // resumes after the update of the first later frame in which the condition holds
};

// The loop phases in which waits come due.
enum class WaitPhase { AfterFixedStep, AfterUpdate, EndOfFrame };

struct Wait {
    Wait(WaitKind kind_, double seconds_ = 0, std::function<bool()> condition_ = {})
        : kind(kind_), seconds(seconds_), condition(std::move(condition_)) {}

    WaitKind kind;
    double seconds;                   // for the two time waits
    std::function<bool()> condition;  // true once the wait is over
    // Stamped by the scheduler when the wait begins.
    double deadline = 0;
    std::uint64_t frame = 0;
    std::uint64_t serial = 0;
};

// Watched by everything that resumes a task frame later: it expires when the frame is freed.
struct CoroutineLife {};

// A suspended task frame to resume later, unless it has been freed in the meantime.
struct Continuation {
    std::coroutine_handle<> handle;
    std::weak_ptr<const CoroutineLife> life;
};

}  // namespace engine
