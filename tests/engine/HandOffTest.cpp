// The hand-off from other threads to the main thread: when posted calls run, and when they are
// dropped.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/routines/HandOff.h"
#include "engine/routines/Waits.h"
#include "tests/engine/CallRecorder.h"

using enginetest::Calls;
using enginetest::Recorder;

namespace {

// The tests post calls through a HandOff, from a worker thread or from the main one, then step a
// headless engine by hand to see in which frame, on which thread and in what order the calls run.
// The queue is drained once a frame, between the updates and the resumption of routines. A
// hand-off is aimed at a component, a token or the engine itself, and a call whose target is gone
// by the time of the drain is dropped.
class HandOffs : public ::testing::Test {
protected:
    // Posts from a thread of its own and waits for it, so the post is queued before the next frame.
    static void PostFromAnotherThread(const engine::HandOff& to, std::function<void()> call) {
        // Both captures refer to the parameters, which stay valid because join() below returns
        // only after Post has.
        std::thread worker([&to, &call] { to.Post(std::move(call)); });
        worker.join();
    }

    Calls calls;  // outlives the runner, whose teardown still records
    engine::HeadlessRunner runner;
    engine::GameObject* object = engine::GameObject::Create("receiver");
    Recorder* receiver = object->AddComponent<Recorder>(calls);
};

TEST_F(HandOffs, APostedCallRunsOnTheMainThreadAfterTheUpdateAndBeforeRoutinesResume) {
    runner.Step();
    const std::thread::id main = std::this_thread::get_id();
    auto routine = [](Calls& c) -> engine::Routine {
        for (;;) {
            co_await engine::WaitForNextFrame();
            c.push_back("routine");
        }
    };
    receiver->StartRoutine(routine(calls));
    runner.Step();
    // Drops what waking, starting and the routine's first round recorded, so the list compared
    // below holds exactly one frame.
    calls.clear();

    const engine::HandOff to = engine::HandOff::To(*receiver);
    PostFromAnotherThread(to, [this, main] {
        calls.push_back(std::this_thread::get_id() == main ? "call" : "elsewhere");
    });
    EXPECT_TRUE(calls.empty()) << "nothing runs on the posting thread";
    runner.Step();
    EXPECT_EQ(calls, (Calls{"receiver.FixedUpdate", "receiver.Update", "call", "routine",
                            "receiver.LateUpdate"}));
}

TEST_F(HandOffs, AResultForAReceiverDestroyedBeforeTheDrainIsDropped) {
    const engine::HandOff to = engine::HandOff::To(*receiver);
    bool ran = false;
    PostFromAnotherThread(to, [&ran, this] {
        ran = true;
        receiver->SetEnabled(false);  // would be a use after free
    });
    runner.GetEngine().DestroyNow(object);  // as a scene unload between two frames does
    // Two frames, so that a call merely put off to the next one would show as well.
    runner.Step(2);
    EXPECT_FALSE(ran);
}

TEST_F(HandOffs, AReceiverWhoseDestructionIsPendingStillGetsItsCall) {
    const engine::HandOff to = engine::HandOff::To(*receiver);
    bool ran = false;
    PostFromAnotherThread(to, [&ran] { ran = true; });
    object->Destroy();  // freed at the end of the frame, after the drain
    runner.Step();
    EXPECT_TRUE(ran);
}

TEST_F(HandOffs, ACallForADeadTokenIsDroppedAndOneForTheEngineRuns) {
    auto token = std::make_shared<int>(0);
    const engine::HandOff toToken = engine::HandOff::To(token);
    const engine::HandOff toEngine = engine::HandOff::ToEngine();
    std::string ran;
    PostFromAnotherThread(toToken, [&ran] { ran += "token "; });
    PostFromAnotherThread(toEngine, [&ran] { ran += "engine "; });
    // The test held the only reference. The hand-off must not keep its target alive, or the token
    // call would run too.
    token.reset();
    runner.Step();
    EXPECT_EQ(ran, "engine ");
}

TEST_F(HandOffs, CallsRunOldestFirstAndOnePostedWhileDrainingWaitsForTheNextFrame) {
    const engine::HandOff to = engine::HandOff::ToEngine();
    std::string ran;
    // The first frame runs a, which queues c behind b. The drain leaves alone what is posted while
    // it works, so that frame ends with "ab" and c follows in the second.
    to.Post([&ran, &to] {
        ran += "a";
        to.Post([&ran] { ran += "c"; });
    });
    to.Post([&ran] { ran += "b"; });
    runner.Step();
    EXPECT_EQ(ran, "ab");
    runner.Step();
    EXPECT_EQ(ran, "abc");
}

TEST_F(HandOffs, AThrowingCallIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    const engine::HandOff to = engine::HandOff::ToEngine();
    bool after = false;
    to.Post([] { throw std::runtime_error("bad result"); });
    to.Post([&after] { after = true; });
    runner.Step();
    EXPECT_TRUE(after);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "A call handed to the main thread failed: bad result"));
    // A second frame shows that the failed call left the queue and is not tried again.
    runner.Step();
    EXPECT_EQ(log.Entries().size(), 1u) << "logged once";
}

TEST(HandOffAfterTheEngine, APostOnceTheEngineIsGoneGoesNowhere) {
    auto held = std::make_shared<int>(0);
    engine::HandOff to;
    {
        engine::HeadlessRunner runner;
        to = engine::HandOff::ToEngine();
        // The queued closure holds a second reference to held, so the count falls back to 1 only
        // when the engine destroys its queue.
        to.Post([held] {});  // queued, never drained
    }
    EXPECT_EQ(held.use_count(), 1) << "the engine dropped what was queued";
    bool ran = false;
    // The thread's closure and the posted one both hold a copy of held. After the join neither may
    // be left, although the call never ran.
    std::thread late([&to, &ran, held] { to.Post([&ran, held] { ran = true; }); });
    late.join();
    EXPECT_FALSE(ran);
    EXPECT_EQ(held.use_count(), 1) << "a refused call is let go at once";
    engine::HandOff none;
    none.Post([] { FAIL() << "a default hand-off posts nothing"; });
}

}  // namespace
