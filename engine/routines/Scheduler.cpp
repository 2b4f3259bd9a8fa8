// Routine roots, their drive loop, the phase walks and the resume queue.
#include "engine/routines/Scheduler.h"

#include <string>

#include "core/Log.h"
#include "engine/loop/Guarded.h"
#include "engine/loop/ScopedValue.h"

namespace engine {

namespace {

// Drives started routines and task waits on the main thread. Each started routine has a root
// record whose current frame is the innermost one; frames report back through the detail
// functions, which set a wait, an error or the ready flag that the drive loop reads. Phase walks
// find waits that have come due, clear them and drive the root again. A root that ends is only
// marked dead, and its record is erased when no walk, drive or teardown is left on the stack,
// which depth_ counts.
constexpr double kTimeEpsilon =
    1e-6;  // frame times are sums of floats; do not miss a deadline by rounding

// Rethrowing is how the type behind an exception_ptr is recovered. The pointer must not be null,
// so callers pass only an error they have just caught or found set.
std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

namespace detail {

// Leaves ready false, so the drive loop stops after this resume returns. The wait is stamped
// before it is stored because IsDue compares against the stamped frame, serial and deadline.
void RoutineSuspend(RoutineRoot* root, Wait wait, std::coroutine_handle<> frame) {
    root->scheduler->Stamp(wait);
    root->wait = std::move(wait);
    root->current = frame;
}

// Setting ready makes the drive loop resume the child next, from the loop rather than from inside
// the parent's resume, so the parent is fully suspended first.
void RoutineEnterChild(RoutineRoot* root, std::coroutine_handle<> child) {
    root->current = child;
    root->ready = true;
}

// The ended frame stays suspended at its final point, which lets the awaiting Routine see done()
// and yield true. The outer frame resumes in the same Drive call.
void RoutineFrameEnded(RoutineRoot* root, std::coroutine_handle<> continuation) {
    if (root->error) return;  // the drive loop ends the whole chain
    if (continuation) {
        root->current = continuation;
        root->ready = true;
    } else {
        root->topEnded = true;
    }
}

void RoutineFailed(RoutineRoot* root, std::exception_ptr error) {
    // The error belongs to the whole root: the outer frames are never resumed, so a try block
    // around a co_await of an inline routine does not catch what that routine threw.
    root->error = error;
}

void RoutineAwaitStatus(RoutineRoot* root, std::shared_ptr<RoutineStatus> status,
                        std::coroutine_handle<> frame) {
    RoutineSuspend(
        root,
        Wait(WaitKind::Condition, 0,
             [s = std::move(status)] { return s->state != RoutineStatus::State::Running; }),
        frame);
}

std::string KindFromLocation(const std::source_location& where) {
    return std::string(where.function_name()) + " @" + where.file_name() + ":" +
           std::to_string(where.line()) + ":" + std::to_string(where.column());
}

}  // namespace detail

const std::string& RoutineHandle::Kind() const {
    static const std::string kNone;
    return status_ ? status_->kind : kNone;
}

void RoutineHandle::OnEnd(std::function<void(bool)> listener) const {
    if (!status_) return;
    if (status_->state == RoutineStatus::State::Running)
        status_->endListeners.push_back(std::move(listener));
    else
        listener(status_->state == RoutineStatus::State::Finished);
}

const std::string& Routine::Kind() const {
    static const std::string kNone;
    return frame_ ? frame_.promise().kind_ : kNone;
}

Scheduler::~Scheduler() {
    StopEverything();
}

// The record is heap-allocated, so its address stays valid while roots_ grows. The kind is copied
// into the status to outlive the frames, and the handle is made before Drive because Sweep may
// free the record of a routine that ended at once.
RoutineHandle Scheduler::Start(const Component* owner, Routine routine) {
    if (!routine.IsValid()) return {};
    auto root = std::make_unique<RoutineRoot>();
    root->scheduler = this;
    root->owner = owner;
    root->status = std::make_shared<RoutineStatus>();
    root->status->kind = routine.Kind();
    root->status->root = root.get();
    routine.frame_.promise().root_ = root.get();
    root->current = routine.frame_;
    root->top = std::move(routine);
    root->ready = true;
    RoutineRoot& r = *root;
    RoutineHandle handle(r.status);
    roots_.push_back(std::move(root));
    {
        const ScopedValue driving(depth_, depth_ + 1);
        Drive(r);
    }
    Sweep();
    return handle;
}

void Scheduler::Drive(RoutineRoot& r) {
    r.running = true;
    while (r.ready && !r.stopRequested && !r.error) {
        // Cleared before the resume so that only entering or leaving an inline routine during it
        // can keep the loop going.
        r.ready = false;
        r.current.resume();
    }
    r.running = false;
    // Error wins over stop, and stop over finish: a routine that stops itself and then runs to its
    // end without suspending is reported as Stopped, and its listeners get false.
    if (r.error) {
        Log::Error("Routine " + r.status->kind + " failed: " + Describe(r.error));
        End(r, RoutineStatus::State::Faulted);
    } else if (r.stopRequested) {
        End(r, RoutineStatus::State::Stopped);
    } else if (r.topEnded) {
        End(r, RoutineStatus::State::Finished);
    }
}

void Scheduler::End(RoutineRoot& r, RoutineStatus::State state) {
    if (r.dead) return;
    // Set before any destructor runs, so a local that calls StopAll on the same owner skips this
    // record instead of ending it twice.
    r.dead = true;
    r.current = {};
    r.wait.reset();
    const std::shared_ptr<RoutineStatus> status = r.status;
    {
        // Destroying the frames runs the locals' destructors, which may call back into the
        // scheduler; the record must not be swept away under us meanwhile.
        const ScopedValue ending(depth_, depth_ + 1);
        Routine frames = std::move(r.top);
        frames = Routine();
    }
    // r may be gone from here on.
    status->state = state;
    status->root = nullptr;
    auto listeners = std::move(status->endListeners);
    status->endListeners.clear();
    const bool finished = state == RoutineStatus::State::Finished;
    for (auto& listener : listeners)
        Guarded([&status] { return "An end listener of routine " + status->kind; },
                [&] { listener(finished); });
}

void Scheduler::Stop(const RoutineHandle& handle) {
    if (!handle.IsRunning()) return;
    // The handle's status points at a live root while it runs.
    for (auto& root : roots_) {
        if (root->dead || root->status.get() == nullptr) continue;
        if (RoutineHandle(root->status) == handle) {
            if (root->running)
                root->stopRequested = true;
            else
                End(*root, RoutineStatus::State::Stopped);
            return;
        }
    }
}

void Scheduler::StopAll(const Component* owner) {
    // Walks by index because ending a routine runs destructors and listeners that may start others
    // and reallocate roots_.
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        RoutineRoot& r = *roots_[i];
        if (r.dead || r.owner != owner) continue;
        if (r.running)
            r.stopRequested = true;
        else
            End(r, RoutineStatus::State::Stopped);
    }
    Sweep();
}

void Scheduler::OwnerDestroyed(const Component* owner) {
    StopAll(owner);
    {
        const ScopedValue dropping(depth_, depth_ + 1);
        for (std::size_t i = 0; i < roots_.size(); ++i) {
            RoutineRoot& r = *roots_[i];
            if (r.dead) continue;
            // What StopAll left are routines running on other components that may still await a
            // frame of this owner.
            if (const Frame frame = OutermostOwnedBy(r, owner)) DropFrame(r, frame);
        }
    }
    Sweep();
}

// Walks from the innermost frame outwards and keeps the last match. If A awaits B and B awaits C,
// with A and C belonging to the owner, the result is A, so the whole chain goes.
Scheduler::Frame Scheduler::OutermostOwnedBy(const RoutineRoot& r, const Component* owner) {
    Frame found;
    for (Frame f = Frame::from_address(r.current.address()); f; f = f.promise().continuation_) {
        const Routine::promise_type& p = f.promise();
        if (owner ? p.owner_ == owner : p.owner_ && p.ownerLife_.expired()) found = f;
    }
    return found;
}

void Scheduler::DropFrame(RoutineRoot& r, Frame frame) {
    if (r.running) {
        r.stopRequested = true;  // never tear down frames that are on the stack
        return;
    }
    if (frame == r.top.frame_) {
        End(r, RoutineStatus::State::Stopped);
        return;
    }
    // The awaiting frame goes on after the next update, as after a stopped inline routine.
    r.current = frame.promise().continuation_;
    r.ready = false;
    Wait next(WaitKind::NextFrame);
    Stamp(next);
    r.wait = std::move(next);
    Routine* holder = frame.promise().holder_;
    const ScopedValue dropping(depth_, depth_ + 1);  // destructors of locals may call back in
    // Destroys the frame and, through its locals, the inline ones below it. The holder is left
    // empty, so the outer co_await yields false.
    holder->Reset();
}

void Scheduler::StopEverything() {
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (!roots_[i]->dead) End(*roots_[i], RoutineStatus::State::Stopped);
    taskWaits_.clear();
    posted_.clear();
    Sweep();
}

// A deadline is absolute: a wait of 0.5 game seconds begun at 2.0 gets 2.5.
void Scheduler::Stamp(Wait& wait) const {
    wait.frame = clock_.frame;
    wait.serial = clock_.serial;
    if (wait.kind == WaitKind::GameSeconds) wait.deadline = clock_.gameTime + wait.seconds;
    if (wait.kind == WaitKind::RealSeconds) wait.deadline = clock_.realTime + wait.seconds;
}

bool Scheduler::IsDue(const Wait& wait, WaitPhase phase) const {
    switch (wait.kind) {
        // These two compare serials rather than frames, so a wait begun earlier in a frame can
        // still come due in that frame, but not in the phase that began it.
        case WaitKind::FixedStep:
            return phase == WaitPhase::AfterFixedStep && wait.serial < clock_.serial;
        case WaitKind::EndOfFrame:
            return phase == WaitPhase::EndOfFrame && wait.serial < clock_.serial;
        default:
            break;
    }
    // The remaining kinds need a later frame: even a wait of zero seconds begun in frame 10 is
    // first due in the update of frame 11.
    if (phase != WaitPhase::AfterUpdate || wait.frame >= clock_.frame) return false;
    switch (wait.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameSeconds:
            return clock_.gameTime + kTimeEpsilon >= wait.deadline;
        case WaitKind::RealSeconds:
            return clock_.realTime + kTimeEpsilon >= wait.deadline;
        case WaitKind::Condition:
            return wait.condition();
        default:
            return false;
    }
}

void Scheduler::ResumeDue(WaitPhase phase) {
    {
        const ScopedValue walking(depth_, depth_ + 1);
        for (std::size_t i = 0; i < roots_.size(); ++i) {
            RoutineRoot& r = *roots_[i];
            if (r.dead || r.running || !r.wait) continue;
            // An owner freed without being destroyed through the engine: its frames never resume.
            if (const Frame orphan = OutermostOwnedBy(r, nullptr)) {
                DropFrame(r, orphan);
                continue;
            }
            // A condition that throws ends its routine as faulted (Drive logs it), unresumed.
            bool due = false;
            try {
                due = IsDue(*r.wait, phase);
            } catch (...) {
                r.error = std::current_exception();
            }
            if (!due && !r.error) continue;
            // Cleared before Drive, because the resumed frame may store its next wait here. On an
            // error ready stays false, so Drive ends the routine without resuming it.
            r.wait.reset();
            r.ready = !r.error;
            Drive(r);
        }
        for (std::size_t i = 0; i < taskWaits_.size(); ++i) {
            if (taskWaits_[i].done) continue;
            // The frame is already gone, so its handle must be neither resumed nor destroyed.
            if (taskWaits_[i].continuation.life.expired()) {
                taskWaits_[i].done = true;
                continue;
            }
            bool due = false;
            try {
                due = IsDue(taskWaits_[i].wait, phase);
            } catch (...) {
                // WaitUntil hands its own errors to the task; any other wait's error drops it.
                Log::Error("A task's wait failed: " + Describe(std::current_exception()) +
                           "; the task is dropped");
                taskWaits_[i].done = true;
                const Continuation c = taskWaits_[i].continuation;
                c.handle.destroy();  // its awaiters get TaskCanceled
                continue;
            }
            if (!due) continue;
            taskWaits_[i].done = true;
            // Copied out because the resumed task may add another wait and reallocate taskWaits_.
            // Marking the entry done beforehand keeps it from being resumed twice.
            const Continuation c = taskWaits_[i].continuation;
            c.handle.resume();
        }
        std::erase_if(taskWaits_, [](const TaskWait& w) { return w.done; });
    }
    Sweep();
}

void Scheduler::AddTaskWait(Wait wait, Continuation continuation) {
    Stamp(wait);
    taskWaits_.push_back({std::move(wait), std::move(continuation)});
}

void Scheduler::Post(Continuation continuation) {
    posted_.push_back(std::move(continuation));
}

void Scheduler::DrainPosted() {
    // Continuations posted by a resumed frame join the same queue and run in this same drain.
    while (!posted_.empty()) {
        const Continuation c = std::move(posted_.front());
        posted_.pop_front();
        if (!c.life.expired()) c.handle.resume();
    }
}

void Scheduler::Sweep() {
    // A nested call does nothing, since callers up the stack still hold references into the
    // records; the outermost one sweeps after its depth is restored.
    if (depth_ > 0) return;
    std::erase_if(roots_,
                  [](const std::unique_ptr<RoutineRoot>& r) { return r->dead && !r->running; });
}

}  // namespace engine
