// Runs routines and task waits in the phases of the frame loop, and the main thread's resume queue.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"

namespace engine {

class Component;

// The engine's clock as the scheduler sees it; serial counts phases, so that a wait begun in a
// phase never comes due in that same phase.
struct FrameClock {
    std::uint64_t frame = 0;
    std::uint64_t serial = 0;
    double gameTime = 0;
    double realTime = 0;
};

// The record of one started routine; owned by the scheduler.
struct RoutineRoot {
    class Scheduler* scheduler = nullptr;
    const Component* owner = nullptr;  // the component it runs on
    Routine top;                       // owns the outermost frame, and through it every inline one
    std::coroutine_handle<> current;   // the innermost frame, resumed next
    std::optional<Wait> wait;
    bool ready =
        false;  // resume current again at once (entered or returned from an inline routine)
    bool running = false;  // a resume is on the stack
    bool stopRequested = false;
    bool topEnded = false;
    bool dead = false;
    std::exception_ptr error;
    std::shared_ptr<RoutineStatus> status;
};

// Main thread only. Phases walk their lists by index, so routines and waits added while a phase
// runs are safe; dead records are swept once the outermost phase returns.
class Scheduler final {
public:
    explicit Scheduler(const FrameClock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine at once up to its first wait. An invalid routine gives an invalid handle.
    RoutineHandle Start(const Component* owner, Routine routine);
    // Stops where it stands: the frames are destroyed now, or once the current resume returns when
    // the routine is running (stopping itself).
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    // The component is being destroyed: its routines stop, and so does every frame that belongs
    // to it (see Routine) wherever it runs.
    void OwnerDestroyed(const Component* owner);
    void StopEverything();
    // A routine is being resumed or started somewhere up the stack.
    bool IsDriving() const { return depth_ > 0; }

    void ResumeDue(WaitPhase phase);
    void AddTaskWait(Wait wait, Continuation continuation);
    // Resumes the frame from the queue that DrainPosted empties, unless the frame is gone by then.
    void Post(Continuation continuation);
    void DrainPosted();

    // Used by routine frames (Scheduler.cpp's detail functions).
    void Stamp(Wait& wait) const;

private:
    struct TaskWait {
        Wait wait;
        Continuation continuation;
        bool done = false;
    };

    using Frame = std::coroutine_handle<Routine::promise_type>;

    bool IsDue(const Wait& wait, WaitPhase phase) const;
    // The outermost frame of the root's chain that belongs to owner (any destroyed owner when
    // owner is null); empty when there is none.
    static Frame OutermostOwnedBy(const RoutineRoot& root, const Component* owner);
    void DropFrame(RoutineRoot& root, Frame frame);
    void Drive(RoutineRoot& root);
    void End(RoutineRoot& root, RoutineStatus::State state);
    void Sweep();

    const FrameClock& clock_;
    std::vector<std::unique_ptr<RoutineRoot>> roots_;
    std::vector<TaskWait> taskWaits_;
    std::deque<Continuation> posted_;
    int depth_ = 0;
};

}  // namespace engine
