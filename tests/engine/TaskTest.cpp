// Tasks: eager start, engine waits, completion sources, routines and tasks awaiting each other,
// tasks dropped with their owner, and the wrapper for tasks started without waiting.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/routines/CompletionSource.h"
#include "engine/routines/Forget.h"
#include "engine/routines/Task.h"
#include "engine/routines/Waits.h"
#include "tests/engine/CallRecorder.h"
#include "tests/engine/LifeCount.h"

using engine::CompletionSource;
using engine::GameObject;
using engine::Routine;
using engine::Task;
using enginetest::Calls;
using enginetest::Recorder;

namespace {

// A component whose member tasks belong to it.
class Waiter final : public engine::Component {
public:
    // The references are used after the first suspension, so the source, the counter and the flag
    // must outlive the task.
    Task<int> WaitFor(CompletionSource<int>& source, enginetest::LifeCount& locals, bool& resumed) {
        // Lives in the coroutine's frame, so the count of living objects falls to zero only once
        // that frame has been destroyed.
        enginetest::Counted local(locals);
        const int v = co_await source.GetTask();
        resumed = true;
        co_return v;
    }
};

class Tasks : public ::testing::Test {
protected:
    Calls calls;  // outlives the runner, whose teardown still records
    engine::HeadlessRunner runner{0.25f};
    // Members are initialised in declaration order: the runner must exist before the object is
    // created, and the object and the call list before the recorder is added.
    GameObject* object = GameObject::Create("o");
    Recorder* host = object->AddComponent<Recorder>(calls);
};

TEST_F(Tasks, ATaskRunsAtOnceAndResumesAfterTheUpdateOfItsDueFrame) {
    // The list is passed as a parameter and not captured: a reference parameter is kept in the
    // coroutine's frame, while captures stay in the lambda object and could be gone at a later
    // resume.
    auto work = [](Calls& log) -> Task<int> {
        log.push_back("begin");
        co_await engine::WaitForSeconds(0.5);
        log.push_back("after wait");
        co_return 42;
    };
    Task<int> t = work(calls);
    ASSERT_EQ(calls.back(), "begin");
    // One step is 0.25 seconds, so after the first the wait of 0.5 is still running and the second
    // makes it due.
    runner.Step();
    EXPECT_FALSE(t.IsDone());
    calls.clear();
    runner.Step();  // game time 0.5
    // How many fixed updates fit in one frame depends on the fixed step, which is not what this
    // test measures.
    std::erase(calls, "o.FixedUpdate");
    EXPECT_EQ(calls, (Calls{"o.Update", "after wait", "o.LateUpdate"}));
    EXPECT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_EQ(t.Result(), 42);
}

TEST_F(Tasks, EngineWaitsResumeTasksInTheSamePhasesAsRoutines) {
    bool flag = false;
    auto work = [](Calls& log, bool& f) -> Task<void> {
        co_await engine::WaitForNextFrame();
        log.push_back("next");
        co_await engine::WaitForEndOfFrame();
        log.push_back("end");
        co_await engine::WaitUntil([&f] { return f; });
        log.push_back("until");
    };
    // A frame is run first so that the recorder's Start is over and does not appear in the list.
    runner.Step();
    Task<void> t = work(calls, flag);
    calls.clear();
    runner.Step();
    // The flag turns true inside Update of the second frame and "until" follows before LateUpdate,
    // so the condition is polled between the two.
    host->onUpdate = [&flag](Recorder&) { flag = true; };
    runner.Step();
    std::erase(calls, "o.FixedUpdate");
    EXPECT_EQ(calls, (Calls{"o.Update", "next", "o.LateUpdate", "end", "o.Update", "until",
                            "o.LateUpdate"}));
    EXPECT_TRUE(t.IsCompletedSuccessfully());
}

TEST_F(Tasks, AnAwaiterOfACompletionSourceResumesFromTheQueueNotInsideSetResult) {
    CompletionSource<std::string> source;
    std::string got;
    auto work = [](CompletionSource<std::string>& s, std::string& out) -> Task<void> {
        out = co_await s.GetTask();
    };
    Task<void> t = work(source, got);
    EXPECT_TRUE(source.SetResult("done"));
    // The first result stands: a second one is refused with false and does not replace "done".
    EXPECT_FALSE(source.SetResult("again"));
    // Still empty although the result is set: the code that calls SetResult never has the
    // awaiter's code run inside its own call.
    EXPECT_EQ(got, "");
    runner.Step();
    EXPECT_EQ(got, "done");
    EXPECT_TRUE(t.IsDone());
}

TEST_F(Tasks, AwaitingAnEndedTaskDoesNotSuspend) {
    auto ready = []() -> Task<int> { co_return 7; };
    auto chain = [](decltype(ready)& r) -> Task<int> {
        int sum = 0;
        // Each inner task has ended by the time it is awaited, so the loop runs through without
        // any frame: 10000 times 7 is 70000. One suspension would leave the outer task unfinished
        // at the check below.
        for (int i = 0; i < 10000; ++i) sum += co_await r();
        co_return sum;
    };
    Task<int> t = chain(ready);
    ASSERT_TRUE(t.IsDone());
    EXPECT_EQ(t.Result(), 70000);
}

TEST_F(Tasks, ErrorsReachTheAwaiterAndTheResult) {
    auto failing = []() -> Task<int> {
        co_await engine::WaitForNextFrame();
        throw std::runtime_error("no luck");
    };
    auto outer = [](decltype(failing)& f, std::string& message) -> Task<void> {
        try {
            co_await f();
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
    };
    std::string message;
    Task<void> t = outer(failing, message);
    runner.Step(2);
    EXPECT_EQ(message, "no luck");
    // The outer task caught the error, so it counts as successful; the failure belongs to the
    // inner task.
    EXPECT_TRUE(t.IsCompletedSuccessfully());
}

TEST_F(Tasks, ATaskWhoseOwnerIsDestroyedIsDroppedWithoutResuming) {
    GameObject* other = GameObject::Create("waiter");
    Waiter* waiter = other->AddComponent<Waiter>();
    CompletionSource<int> source;
    enginetest::LifeCount locals;
    bool resumed = false;
    Task<int> owned = waiter->WaitFor(source, locals, resumed);
    // The task starts eagerly, so its local already exists before any frame has run.
    EXPECT_EQ(locals.Alive(), 1);

    bool outerCanceled = false;
    // Takes the task by value: both copies refer to the same work, and so the test can still query
    // its own after passing one on.
    auto outer = [](Task<int> t, bool& canceled) -> Task<void> {
        try {
            co_await t;
        } catch (const engine::TaskCanceled&) {
            canceled = true;
        }
    };
    // This task comes from a plain lambda and does not belong to the component, so it survives the
    // destruction and learns of it as TaskCanceled.
    Task<void> watcher = outer(owned, outerCanceled);

    other->Destroy();
    runner.Step();
    EXPECT_EQ(locals.Alive(), 0);
    EXPECT_EQ(locals.made, 1);
    EXPECT_TRUE(owned.IsCanceled());
    // The source outlives the dropped coroutine. Setting its result now must not resume the
    // destroyed frame, which would set the flag.
    source.SetResult(1);
    runner.Step();
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(outerCanceled);
}

TEST_F(Tasks, ATaskAndARoutineCanAwaitEachOther) {
    auto co = []() -> Routine { co_await engine::WaitForSeconds(0.5); };
    // Awaiting a routine's handle yields true if the routine ran to its end and false if it was
    // stopped.
    auto awaitRoutine = [](engine::RoutineHandle h) -> Task<bool> { co_return co_await h; };

    Task<bool> finished = awaitRoutine(host->StartRoutine(co()));
    engine::RoutineHandle stoppedOne = host->StartRoutine(co());
    Task<bool> stopped = awaitRoutine(stoppedOne);
    // Stopped before any frame, while a task already waits on it: the waiter must still be
    // released, or it would hang forever.
    host->StopRoutine(stoppedOne);
    // Three steps make 0.75 seconds, enough for the 0.5 second wait and for the waiting task to
    // resume.
    runner.Step(3);
    ASSERT_TRUE(finished.IsDone());
    EXPECT_TRUE(finished.Result());
    ASSERT_TRUE(stopped.IsDone());
    EXPECT_FALSE(stopped.Result());

    CompletionSource<int> source;
    int got = 0;
    auto routineAwaitingTask = [](Task<int> t, int& out) -> Routine { out = co_await t; };
    engine::RoutineHandle h = host->StartRoutine(routineAwaitingTask(source.GetTask(), got));
    runner.Step();
    // A frame passes without a result, and the routine stays suspended on the task instead of
    // ending.
    EXPECT_TRUE(h.IsRunning());
    source.SetResult(5);
    runner.Step();
    EXPECT_EQ(got, 5);
    EXPECT_TRUE(h.Finished());
}

TEST_F(Tasks, ATaskStartedWithoutWaitingLogsItsErrorAndIgnoresCancellation) {
    LogCapture log;
    auto failing = []() -> Task<void> {
        co_await engine::WaitForNextFrame();
        throw std::runtime_error("menu hide failed");
    };
    engine::Forget(failing());
    runner.Step(2);
    // "Task <the lambda's name> failed: menu hide failed"
    const auto entries = log.Entries();
    // The middle of the message holds the lambda's name, which is not fixed, so just the two ends
    // are compared.
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const LogEntry& e) {
        return e.level == LogLevel::Error && e.text.starts_with("Task ") &&
               e.text.ends_with(" failed: menu hide failed");
    }));

    // Removes the error logged above, so that the final check covers the canceled task alone.
    log.Clear();
    CompletionSource<void> never;
    // Canceled before it is handed over, so the wrapper meets a task that has already ended.
    never.SetCanceled();
    engine::Forget(never.GetTask());
    runner.Step();
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
