// One error ends the routine or task it belongs to, is logged once, and the frames after it run as
// usual.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/routines/Forget.h"
#include "engine/routines/HandOff.h"
#include "engine/routines/Task.h"
#include "engine/routines/Waits.h"

using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;

namespace {

// Ticks once a frame, and fails in the ways the table asks for.
class Faulty final : public engine::Component {
public:
    // Waits before it counts, so a count stands for a frame that really resumed the routine. The
    // loop has no end of its own, and ticks must stay valid for as long as the routine can be
    // resumed.
    Routine Tick(int& ticks) {
        for (;;) {
            co_await engine::WaitForNextFrame();
            ++ticks;
        }
    }
    Routine WaitOnABadCondition() {
        co_await engine::WaitUntil([this]() -> bool {
            // The first poll returns false and the second throws, so the error arises while the
            // routine is already waiting, when the condition is being polled and not when the
            // routine is started.
            if (++polls_ == 2) throw std::runtime_error("bad condition");
            return false;
        });
    }
    Routine BreakOnTheSecondFrame() {
        co_await engine::WaitForNextFrame();
        co_await engine::WaitForNextFrame();
        throw std::runtime_error("broken body");
    }
    Routine OneFrame() { co_await engine::WaitForNextFrame(); }
    // The error crosses from the awaited routine into this one, and the log is expected to name
    // this outer routine, the one that was started.
    Routine BreakInline() { co_await BreakOnTheSecondFrame(); }
    engine::Task<void> TaskOnABadCondition() {
        co_await engine::WaitUntil([this]() -> bool {
            if (++polls_ == 2) throw std::runtime_error("bad task condition");
            return false;
        });
    }
    // There is no co_return because the body always throws. The wait before it moves the failure
    // out of the call that creates the task and into its continuation.
    engine::Task<int> TaskThatBreaksAfterAWait() {
        co_await engine::WaitForNextFrame();
        throw std::runtime_error("broken continuation");
    }

private:
    // Shared by both bad conditions, so one instance can serve only one of them. Each table row
    // gets a new Faulty from the fixture and counts from 0.
    int polls_ = 0;
};

// One row of the table. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores; cause starts the failing work and returns, and the failure follows in
// the frames stepped afterwards.
struct Fault {
    const char* name;
    std::function<void(Faulty&)> cause;
    std::vector<std::string> logged;  // the one error line holds each of these
};

// Members are built in the order written and destroyed in reverse. The log capture comes first so
// that it covers everything, and the runner comes before the objects because they are created in
// its engine.
class Faults : public ::testing::TestWithParam<Fault> {
protected:
    LogCapture log;
    engine::HeadlessRunner runner;
    Faulty* faulty = GameObject::Create("faulty")->AddComponent<Faulty>();
    Faulty* bystander = GameObject::Create("bystander")->AddComponent<Faulty>();
};

TEST_P(Faults, EndOnlyTheirOwnRoutineOrTaskAreLoggedOnceAndTheNextTenFramesRun) {
    int ownTicks = 0, otherTicks = 0;
    // The faulty component also runs a healthy routine, which shows that an error ends one routine
    // and not its neighbours on the same component.
    faulty->StartRoutine(faulty->Tick(ownTicks));
    bystander->StartRoutine(bystander->Tick(otherTicks));
    GetParam().cause(*faulty);
    runner.Step(4);  // every fault has happened by now

    std::vector<LogEntry> errors;
    for (const LogEntry& e : log.Entries())
        if (e.level == LogLevel::Error) errors.push_back(e);
    // Must stop the test when it fails, since errors[0] is read next. A count of one also catches
    // an error reported twice on its way up.
    ASSERT_EQ(errors.size(), 1u);
    for (const std::string& part : GetParam().logged)
        EXPECT_NE(errors[0].text.find(part), std::string::npos) << errors[0].text;

    // The counts are taken after the fault, and each must then rise by exactly 10. A frame cut
    // short by the error, or a routine dropped with it, would leave one of them behind.
    const int own = ownTicks, other = otherTicks;
    runner.Step(10);
    EXPECT_EQ(ownTicks, own + 10);
    EXPECT_EQ(otherTicks, other + 10);
    // An exception that left the frame or the scheduler half way could leave these flags set, and
    // later frames would then look nested.
    EXPECT_FALSE(runner.GetEngine().InFrame());
    EXPECT_FALSE(runner.GetEngine().GetScheduler().IsDriving());
}

INSTANTIATE_TEST_SUITE_P(
    Table, Faults,
    ::testing::Values(Fault{"AThrowingWaitCondition",
                            [](Faulty& f) { f.StartRoutine(f.WaitOnABadCondition()); },
                            {"Routine ", "WaitOnABadCondition", "failed: bad condition"}},
                      Fault{"AThrowingRoutineBody",
                            [](Faulty& f) { f.StartRoutine(f.BreakOnTheSecondFrame()); },
                            {"Routine ", "BreakOnTheSecondFrame", "failed: broken body"}},
                      Fault{"AThrowingInlineRoutine",
                            [](Faulty& f) { f.StartRoutine(f.BreakInline()); },
                            {"Routine ", "BreakInline", "failed: broken body"}},
                      Fault{"AThrowingTaskWaitCondition",
                            [](Faulty& f) { engine::Forget(f.TaskOnABadCondition()); },
                            {"Task ", "TaskOnABadCondition", "failed: bad task condition"}},
                      Fault{"AThrowingTaskContinuation",
                            [](Faulty& f) { engine::Forget(f.TaskThatBreaksAfterAWait()); },
                            {"Task ", "TaskThatBreaksAfterAWait", "failed: broken continuation"}},
                      Fault{"AThrowingDeliveredCall",
                            [](Faulty&) {
                                // A posted call belongs to no routine or task, so its message
                                // names neither, and the component passed in goes unused.
                                engine::HandOff::ToEngine().Post(
                                    [] { throw std::runtime_error("bad delivery"); });
                            },
                            {"A call handed to the main thread failed: bad delivery"}},
                      Fault{"AThrowingEndListener",
                            [](Faulty& f) {
                                // The routine itself ends normally after one frame; only its
                                // listener throws. The given name replaces the function's name in
                                // the message.
                                const RoutineHandle h =
                                    f.StartRoutine(f.OneFrame().Named("listened"));
                                h.OnEnd([](bool) { throw std::runtime_error("bad listener"); });
                            },
                            {"An end listener of routine listened failed: bad listener"}}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

TEST(FaultedRoutines, ReportFaultedThroughTheirHandleAndToWhoeverAwaitsThem) {
    LogCapture log;
    engine::HeadlessRunner runner;
    Faulty* faulty = GameObject::Create("faulty")->AddComponent<Faulty>();
    const RoutineHandle h = faulty->StartRoutine(faulty->BreakOnTheSecondFrame());
    // Starts as true, so the false seen at the end proves that the listener ran and was told the
    // routine did not finish.
    bool finished = true;
    h.OnEnd([&finished](bool f) { finished = f; });
    // The body waits for two frames before it throws, so three steps are enough to reach the
    // error.
    runner.Step(3);
    // A fault is an end of its own kind: the routine no longer runs, yet it doesn't count as
    // finished.
    EXPECT_TRUE(h.Faulted());
    EXPECT_FALSE(h.Finished());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(finished);
}

}  // namespace
