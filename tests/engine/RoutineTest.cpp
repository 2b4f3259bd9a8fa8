// Routines: in which frame and phase each wait resumes, inline routines, stopping, kind names.
#include <gtest/gtest.h>

#include <string>

#include "core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/routines/Waits.h"
#include "tests/engine/CallRecorder.h"
#include "tests/engine/LifeCount.h"

using engine::GameObject;
using engine::Routine;
using enginetest::Calls;
using enginetest::Recorder;

namespace {

// Coroutines are started on a Recorder and leave marks with the frame number in the same list as
// that component's Update and LateUpdate, so the position of a mark shows both frame and phase.
// StartRoutine runs the body up to its first wait before it returns. Most waits resume after the
// updates of a frame, and the end-of-frame wait after LateUpdate. The tests also stop routines
// through the handle, the component or the object, and check what the handle, the listeners and
// the frame's locals then show.
class Routines : public ::testing::Test {
public:
    Calls calls;  // outlives the runner, whose teardown still records
    // A quarter second is exact in binary, so two frames add up to exactly 0.5 and the waits of
    // that length end without rounding trouble.
    engine::HeadlessRunner runner{0.25f};
    GameObject* object = GameObject::Create("o");
    Recorder* host = object->AddComponent<Recorder>(calls);

    void Mark(const std::string& what) {
        // The count is 0 until the first Step, so a mark made by StartRoutine before then ends in
        // "@0".
        calls.push_back(what + "@" + std::to_string(engine::Time::Get().FrameCount()));
    }
    // Only what the routines wrote, with Update and LateUpdate of this object around it.
    Calls Trace() const {
        Calls out;
        for (const auto& c : calls)
            if (c != "o.Awake" && c != "o.OnEnable" && c != "o.Start" && c != "o.FixedUpdate")
                out.push_back(c);
        return out;
    }
};

TEST_F(Routines, EachWaitResumesInItsFrameAndPhase) {
    bool go = false;
    // The fixture and the flag are parameters, not captures: parameters are kept in the
    // coroutine's frame, while captures stay in the lambda object and are lost with it.
    auto co = [](Routines& t, bool& flag) -> Routine {
        t.Mark("begin");
        co_await engine::WaitForNextFrame();
        t.Mark("next");
        co_await engine::WaitForEndOfFrame();
        t.Mark("end");
        co_await engine::WaitForSeconds(0.5);  // from the end of frame 2: game time 0.5
        t.Mark("half");
        co_await engine::WaitUntil([&flag] { return flag; });
        t.Mark("until");
    };
    runner.Step();  // frame 1
    calls.clear();
    // The routine starts between frames 1 and 2, hence "begin@1" ahead of any Update.
    host->StartRoutine(co(*this, go));
    runner.Step(3);  // frames 2..4
    // True in frame 6 alone. The condition is checked after that frame's Update, so the routine
    // goes on in frame 6 itself. From 0.5 s, the half-second wait before it ended at 1.0 s, in
    // frame 4.
    host->onUpdate = [&](Recorder&) { go = engine::Time::Get().FrameCount() == 6; };
    runner.Step(3);  // frames 5..7
    EXPECT_EQ(Trace(), (Calls{"begin@1", "o.Update", "next@2", "o.LateUpdate", "end@2", "o.Update",
                              "o.LateUpdate", "o.Update", "half@4", "o.LateUpdate", "o.Update",
                              "o.LateUpdate", "o.Update", "until@6", "o.LateUpdate", "o.Update",
                              "o.LateUpdate"}));
}

TEST_F(Routines, AWhileWaitHoldsAsLongAsItsConditionAndAHoldingUntilDoesNotWait) {
    int updates = 0;
    host->onUpdate = [&updates](Recorder&) { ++updates; };
    auto co = [](Routines& t, int& n) -> Routine {
        // The mark after this reads "until@0": it is made inside StartRoutine, before any frame
        // has run.
        co_await engine::WaitUntil([] { return true; });  // already true: no frame passes
        t.Mark("until");
        // The third Update raises n to 3 and the check comes after it, so the wait ends in frame 3
        // and not in frame 4.
        co_await engine::WaitWhile([&n] { return n < 3; });
        t.Mark("while");
    };
    host->StartRoutine(co(*this, updates));
    runner.Step(4);
    EXPECT_EQ(Trace(), (Calls{"until@0", "o.Update", "o.LateUpdate", "o.Update", "o.LateUpdate",
                              "o.Update", "while@3", "o.LateUpdate", "o.Update", "o.LateUpdate"}));
}

TEST_F(Routines, RealTimeWaitsIgnoreTheTimeScaleAndGameTimeWaitsFollowIt) {
    int game = 0, real = 0;
    auto gameCo = [](int& n) -> Routine {
        co_await engine::WaitForSeconds(0.5);
        ++n;
    };
    auto realCo = [](int& n) -> Routine {
        co_await engine::WaitForSecondsRealtime(0.5);
        ++n;
    };
    host->StartRoutine(gameCo(game));
    host->StartRoutine(realCo(real));
    // Stops game time only. Real time still moves 0.25 s a frame here, so the real-time wait is
    // over after two of the three frames.
    engine::Time::Get().SetTimeScale(0);
    runner.Step(3);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    engine::Time::Get().SetTimeScale(1);
    // Two frames give the 0.5 s of game time that the first wait still needs in full, since the
    // three before added none.
    runner.Step(2);
    EXPECT_EQ(game, 1);
}

TEST_F(Routines, AnInlineRoutineHandsBackInTheFrameItEnds) {
    auto inner = [](Routines& t) -> Routine {
        co_await engine::WaitForNextFrame();
        t.Mark("inner");
    };
    auto outer = [](Routines& t, decltype(inner)& in) -> Routine {
        // The outer routine goes on in the frame in which the inner one ends, so the second run
        // begins its wait in frame 1 and ends in frame 2. A lost frame per hand-back would give
        // "inner@3".
        co_await in(t);
        t.Mark("outer");
        co_await in(t);  // a second run of the same kind
        t.Mark("outer2");
    };
    host->StartRoutine(outer(*this, inner));
    runner.Step(3);
    EXPECT_EQ(Trace(), (Calls{"o.Update", "inner@1", "outer@1", "o.LateUpdate", "o.Update",
                              "inner@2", "outer2@2", "o.LateUpdate", "o.Update", "o.LateUpdate"}));
}

TEST_F(Routines, DeactivatingTheObjectStopsANestedRoutineWhereItStands) {
    enginetest::LifeCount locals;
    bool outerResumed = false;
    auto inner = [](enginetest::LifeCount& count) -> Routine {
        // Counts this frame's lifetime: the local is destroyed only when the suspended coroutine's
        // frame is.
        enginetest::Counted local(count);
        co_await engine::WaitForSeconds(100);
    };
    auto outer = [](decltype(inner)& in, enginetest::LifeCount& count, bool& resumed) -> Routine {
        enginetest::Counted local(count);
        co_await in(count);
        resumed = true;
    };
    engine::RoutineHandle h = host->StartRoutine(outer(inner, locals, outerResumed));
    runner.Step();
    EXPECT_TRUE(h.IsRunning());
    EXPECT_EQ(locals.Alive(), 2);
    object->SetActive(false);
    // Checked without a Step in between, so the frames must be gone by the time SetActive returns.
    EXPECT_EQ(locals.Alive(), 0);  // both frames torn down, each local once
    EXPECT_EQ(locals.copies, 0);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(h.Finished());
    object->SetActive(true);
    // Activating the object again does not bring back what was stopped.
    runner.Step(2);
    EXPECT_FALSE(outerResumed);
}

TEST_F(Routines, DisablingTheComponentAloneKeepsItsRoutinesRunning) {
    int ticks = 0;
    auto co = [](int& n) -> Routine {
        for (;;) {
            co_await engine::WaitForNextFrame();
            ++n;
        }
    };
    host->StartRoutine(co(ticks));
    // Unlike deactivating the object, this leaves the routine alone: it counts one tick in each of
    // the two frames.
    host->SetEnabled(false);
    runner.Step(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Routines, ARoutineThatStopsItsOwnComponentEndsAtItsNextWait) {
    int after = 0;
    auto co = [](Recorder& r, int& n) -> Routine {
        // The coroutine is executing at this moment, so its frame cannot be destroyed yet; it
        // lives on until it suspends.
        r.StopAllRoutines();
        ++n;  // still runs: the stop takes effect when the routine next waits
        co_await engine::WaitForNextFrame();
        ++n;
    };
    engine::RoutineHandle h = host->StartRoutine(co(*host, after));
    // The handle already reports the stop when StartRoutine returns, as the body up to the first
    // wait ran inside that call.
    EXPECT_FALSE(h.IsRunning());
    runner.Step(2);
    EXPECT_EQ(after, 1);
}

TEST_F(Routines, StopEndsOneRoutineAndTellsItsListeners) {
    auto co = []() -> Routine { co_await engine::WaitForSeconds(10); };
    engine::RoutineHandle a = host->StartRoutine(co());
    engine::RoutineHandle b = host->StartRoutine(co());
    int stoppedUnfinished = 0;
    // The listener is called from within StopRoutine and receives false, which counts as one here.
    a.OnEnd([&](bool finished) { stoppedUnfinished += !finished; });
    host->StopRoutine(a);
    EXPECT_EQ(stoppedUnfinished, 1);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
}

TEST_F(Routines, ALocalThatStopsRoutinesAsItIsTornDownIsSafe) {
    // A clean-up guard, as a routine that changed a setting would keep.
    class StopsOthers final {
    public:
        explicit StopsOthers(Recorder& r) : r_(r) {}
        // Runs while StopRoutine is still tearing down the frame that holds the guard, so stopping
        // routines has to work when entered a second time from inside itself.
        ~StopsOthers() { r_.StopAllRoutines(); }

    private:
        Recorder& r_;
    };
    auto guarded = [](Recorder& r) -> Routine {
        StopsOthers guard(r);
        co_await engine::WaitForSeconds(10);
    };
    auto plain = []() -> Routine { co_await engine::WaitForSeconds(10); };
    engine::RoutineHandle a = host->StartRoutine(guarded(*host));
    engine::RoutineHandle b = host->StartRoutine(plain());
    host->StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    // Nobody stopped b by its handle; the guard did, as the frame of a went down.
    EXPECT_FALSE(b.IsRunning());
    // One more frame goes over the component's routines after the nested stop.
    runner.Step();
}

// Has the same body as SecondKind, so that only the producing function can tell their kinds apart.
Routine FirstKind() {
    co_await engine::WaitForNextFrame();
}
Routine SecondKind() {
    co_await engine::WaitForNextFrame();
}

TEST_F(Routines, KindNamesTellProducingFunctionsApart) {
    Routine a1 = FirstKind(), a2 = FirstKind(), b = SecondKind();
    EXPECT_FALSE(a1.Kind().empty());
    EXPECT_EQ(a1.Kind(), a2.Kind());
    EXPECT_NE(a1.Kind(), b.Kind());
    // A name given by hand replaces the one derived from the function.
    EXPECT_EQ(SecondKind().Named("blink").Kind(), "blink");
}

TEST_F(Routines, AFailingRoutineIsLoggedAndEndsUnfinished) {
    LogCapture log;
    auto co = []() -> Routine {
        co_await engine::WaitForNextFrame();
        throw std::runtime_error("broken step");
    };
    engine::RoutineHandle h = host->StartRoutine(co());
    // The exception is thrown inside this frame and must not come out of Step.
    runner.Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(h.Finished());
    // An assertion that ends the test, because the lines below index the first entry.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_NE(log.Entries()[0].text.find("broken step"), std::string::npos);
}

TEST_F(Routines, NothingStartsOnAnInactiveObject) {
    LogCapture log;
    bool ran = false;
    auto co = [](bool& r) -> Routine {
        r = true;
        co_return;
    };
    object->SetActive(false);
    // Calling co only creates the coroutine; its body begins in StartRoutine. A refused start
    // therefore gives an invalid handle and leaves ran false.
    EXPECT_FALSE(host->StartRoutine(co(ran)).IsValid());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "Routine not started"));
}

}  // namespace
