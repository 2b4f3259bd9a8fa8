// Routines belong to the component whose member they are: they end unresumed when it is destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/loop/HeadlessRunner.h"
#include "engine/routines/Task.h"
#include "engine/routines/Waits.h"
#include "tests/engine/WaitingOwner.h"

using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using enginetest::WaitingOwner;
using enginetest::WaitingRoutine;
using enginetest::WaitTargets;

namespace {

// The tests separate the component that runs a routine, the host, from the one whose member
// function made it, the owner. They start the owner's routines on the host, directly or awaited by
// another routine or a task, then destroy or deactivate the owner while they wait. Destruction
// ends such a routine without resuming it, and whoever awaits it goes on and receives false.
// Deactivating the owner changes nothing, because the host is what runs the routine. This one is
// merely a wait long enough to outlast a test.
Routine Long() {
    co_await engine::WaitForSeconds(100);
}

// Runs routines of other owners, and awaits them in its own.
class Host final : public engine::Component {
public:
    Routine AwaitInline(Routine inner) {
        // Awaiting a routine yields whether it ran to its end; false means it was stopped. The
        // line after it runs in both cases.
        finished = co_await inner;
        resumed = true;
    }
    Routine AwaitHandle(RoutineHandle handle) {
        finished = co_await handle;
        resumed = true;
    }
    engine::Task<bool> AwaitHandleInTask(RoutineHandle handle) {
        const bool done = co_await handle;
        co_return done;
    }

    // Needed beside finished, which starts as false: a false there means "stopped" only once this
    // flag shows that the await returned.
    bool resumed = false;
    bool finished = false;
};

class RoutineOwners : public ::testing::Test {
protected:
    // Counts the notes the owner's routines leave after a wait, so 0 proves that none of them ran
    // on.
    int Resumes() const {
        return static_cast<int>(std::count_if(notes.begin(), notes.end(), [](const std::string& n) {
            return n.find("resumed") != std::string::npos;
        }));
    }

    std::vector<std::string> notes;
    WaitTargets targets;
    // Steps of 0.25 s: 8 frames are 2 s and 12 frames are 3 s of game time.
    engine::HeadlessRunner runner{0.25f};
    GameObject* hostObject = GameObject::Create("host");
    Host* host = hostObject->AddComponent<Host>();
    GameObject* ownerObject = GameObject::Create("owner");
    WaitingOwner* owner = ownerObject->AddComponent<WaitingOwner>(notes);
};

// RoutineOwners is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AnOwnersRoutineRunElsewhere : public RoutineOwners,
                                    public ::testing::WithParamInterface<WaitingRoutine> {};

TEST_P(AnOwnersRoutineRunElsewhere, EndsUnresumedWhenTheOwnerIsDestroyedWhileItWaits) {
    // At 100 s this would take 400 frames, so within the test it ends only through the StopRoutine
    // below.
    targets.other = host->StartRoutine(Long());
    const RoutineHandle handle = host->StartRoutine(GetParam().make(*owner, targets));
    runner.Step();
    // The routine must still be waiting here, or the destruction that follows would prove nothing.
    ASSERT_TRUE(handle.IsRunning());

    ownerObject->Destroy();
    runner.Step();  // freed at the end of this frame
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(handle.Finished());

    // Everything waited for is let go after the owner has died, so a routine still registered with
    // some wait would resume now and leave a note.
    enginetest::Release(targets);
    host->StopRoutine(targets.other);
    runner.Step(8);  // past every wait
    EXPECT_EQ(Resumes(), 0);
}

TEST_P(AnOwnersRoutineRunElsewhere, RunsOnThroughTheOwnersDeactivation) {
    targets.other = host->StartRoutine(Long());
    const RoutineHandle handle = host->StartRoutine(GetParam().make(*owner, targets));
    runner.Step();
    // The host stays active, and a routine depends on the activity of the object that runs it, not
    // on that of its owner.
    ownerObject->SetActive(false);
    enginetest::Release(targets);
    host->StopRoutine(targets.other);
    runner.Step(12);
    EXPECT_TRUE(handle.Finished());
    EXPECT_GE(Resumes(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryWait, AnOwnersRoutineRunElsewhere,
                         ::testing::ValuesIn(enginetest::EveryWait()),
                         [](const ::testing::TestParamInfo<WaitingRoutine>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and made of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(RoutineOwners, AnInlineRoutineWhoseOwnerDiesCompletesAsStoppedAndTheAwaiterGoesOn) {
    const RoutineHandle handle = host->StartRoutine(host->AwaitInline(owner->OnTime()));
    runner.Step();
    ownerObject->Destroy();
    runner.Step();
    // The owner was freed at the end of the frame just run, after the point where routines resume,
    // so the awaiter gets its false one frame later.
    EXPECT_TRUE(handle.IsRunning());  // resumes after the next update
    runner.Step();
    EXPECT_TRUE(host->resumed);
    EXPECT_FALSE(host->finished);
    EXPECT_TRUE(handle.Finished());
    runner.Step(8);
    EXPECT_EQ(Resumes(), 0);
}

TEST_F(RoutineOwners, AwaitingTheHandleOfARoutineWhoseOwnerDiedYieldsStopped) {
    const RoutineHandle owners = host->StartRoutine(owner->OnTime());
    host->StartRoutine(host->AwaitHandle(owners));
    // A routine and a task wait for the same handle, and both must be told when it stops.
    engine::Task<bool> task = host->AwaitHandleInTask(owners);
    runner.Step();
    ownerObject->Destroy();
    runner.Step(2);
    EXPECT_TRUE(host->resumed);
    EXPECT_FALSE(host->finished);
    ASSERT_TRUE(task.IsDone());
    EXPECT_FALSE(task.Result());
    runner.Step(8);
    EXPECT_EQ(Resumes(), 0);
}

TEST_F(RoutineOwners, AFreeRoutineAwaitingAnOwnersRoutineInlineGoesOnWhenTheOwnerDies) {
    // A free coroutine has no owner: the owner's inline frame is not the top, so the free one goes
    // on.
    auto outer = [](Routine inner, bool& after) -> Routine {
        // The stopped routine does not throw into its awaiter; the await simply returns and its
        // result is ignored here.
        co_await inner;
        after = true;
    };
    bool after = false;
    const RoutineHandle handle = host->StartRoutine(outer(owner->OnInline(), after));
    runner.Step();
    ownerObject->Destroy();
    runner.Step(3);
    EXPECT_TRUE(after);
    EXPECT_TRUE(handle.Finished());
    EXPECT_EQ(Resumes(), 0);
}

}  // namespace
