// Worker tasks: the function runs on another thread, its awaiter resumes on the main thread in the
// frame loop; errors, owners that die first, and cancellation at shutdown.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

#include "engine/loop/HeadlessRunner.h"
#include "engine/routines/Worker.h"

using engine::Task;

namespace {

// Frames until done, leaving the worker time to run; bounded, so a lost result fails the test.
bool StepUntilDone(engine::HeadlessRunner& runner, const std::function<bool()>& done,
                   int attempts = 10000) {
    // A failed attempt sleeps for at least a millisecond, so the default of 10000 gives a worker
    // ten seconds or more before false comes back.
    for (int i = 0; i < attempts; ++i) {
        if (runner.StepUntil(done, 1)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// A component that awaits a worker, so that a test can destroy its game object while the await is
// still pending.
class Solver final : public engine::Component {
public:
    // The coroutine keeps `resumed` by reference across its suspension, so the caller's flag must
    // outlive the task.
    Task<int> SolveAsync(std::shared_future<void> go, bool& resumed) {
        // Named first: an owning lambda inside the await expression is freed twice by g++ 12.
        auto solve = [go](const CancellationSource&) {
            // Holds the worker thread until the test sets the promise, which lets the test decide
            // what happens before the result exists.
            go.wait();
            return 12;
        };
        const int moves = co_await engine::RunOnWorker<int>(CancellationSource(), solve);
        // Reached only when the await hands back a value; a task canceled at the await leaves the
        // flag false.
        resumed = true;
        co_return moves;
    }
};

TEST(Workers, TheResultComesBackOnTheMainThreadInsideAFrame) {
    engine::HeadlessRunner runner;
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id workedOn, resumedOn;
    // A coroutine lambda reads its captures through the lambda object, not from its own frame, so
    // `work` is a named local declared before the task and outlives it.
    auto work = [&](std::thread::id& on) -> Task<int> {
        const int v = co_await engine::RunOnWorker<int>(CancellationSource(),
                                                        [&on](const CancellationSource&) {
                                                            // Written on the worker thread; the test reads it
                                                            // only after the task is done.
                                                            on = std::this_thread::get_id();
                                                            return 41;
                                                        });
        resumedOn = std::this_thread::get_id();
        co_return v + 1;
    };
    Task<int> t = work(workedOn);
    ASSERT_TRUE(StepUntilDone(runner, [&] { return t.IsDone(); }));
    // The worker returns 41 and the coroutine adds 1 after it resumes, so 42 shows that both
    // halves ran.
    EXPECT_EQ(t.Result(), 42);
    EXPECT_NE(workedOn, main);
    EXPECT_EQ(resumedOn, main);
}

TEST(Workers, AnErrorOnTheWorkerReachesTheAwaiter) {
    engine::HeadlessRunner runner;
    Task<void> t = engine::RunOnWorker<void>(CancellationSource(), [](const CancellationSource&) {
        throw std::runtime_error("solver broke");
    });
    // A fault also counts as done, so the wait ends here without a value.
    ASSERT_TRUE(StepUntilDone(runner, [&] { return t.IsDone(); }));
    EXPECT_TRUE(t.IsFaulted());
    // Result() rethrows what the worker threw, with its type kept.
    EXPECT_THROW(t.Result(), std::runtime_error);
}

TEST(Workers, AResultForAnOwnerThatDiedIsDropped) {
    engine::HeadlessRunner runner;
    engine::GameObject* o = engine::GameObject::Create("controller");
    Solver* solver = o->AddComponent<Solver>();
    std::promise<void> go;
    bool resumed = false;
    Task<int> t = solver->SolveAsync(go.get_future().share(), resumed);
    // The order matters: the owner is destroyed and a frame is run before the promise is set, so
    // the worker can finish only after its owner is gone.
    o->Destroy();
    runner.Step();
    go.set_value();
    // The condition is never true, so all 100 attempts run and the return value says nothing; the
    // frames give the late result time to arrive.
    StepUntilDone(
        runner, [] { return false; }, 100);  // the late result arrives meanwhile
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_FALSE(resumed);
}

TEST(Workers, ShuttingDownCancelsAndWaitsForRunningWork) {
    // Declared outside the block because the worker writes to it through a reference until the
    // runner is gone; atomic because two threads use it.
    std::atomic<bool> sawCancel = false;
    {
        // The end of this block destroys the runner, and that is the shutdown under test. If it
        // did not wait for the worker, the flag could still be false at the check below.
        engine::HeadlessRunner runner;
        Task<void> t = engine::RunOnWorker<void>(CancellationSource(),
                                                 [&sawCancel](const CancellationSource& c) {
                                                     // Ends only on a cancellation request. The test
                                                     // keeps no handle on the source it passed in, so the
                                                     // request has to come from the shutdown.
                                                     while (!c.IsCancellationRequested())
                                                         std::this_thread::yield();
                                                     sawCancel = true;
                                                 });
        runner.Step();
    }
    EXPECT_TRUE(sawCancel);
}

}  // namespace
