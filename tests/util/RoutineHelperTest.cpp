// Keyed routines: once, replace, different owners, and owners that go inactive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/HeadlessRunner.h"
#include "engine/routines/Waits.h"
#include "tests/engine/WaitingOwner.h"
#include "util/RoutineHelper.h"

using engine::Routine;
using enginetest::WaitingOwner;
using enginetest::WaitingRoutine;

namespace {

// Starts routines through the shared helper under a key made of an owner and the routine's kind,
// and reads from a trace which of them began and ended. A routine runs up to its first wait inside
// the starting call, so its start is traced before any frame. The runner then moves time on by a
// quarter of a second per step, which makes five steps enough to outlast a wait of one second.
class RoutineHelpers : public ::testing::Test {
protected:
    std::vector<std::string> trace;
    engine::HeadlessRunner runner{0.25f};
    // Members are initialised in the order they are declared, so the instance is requested only
    // once the runner exists. The trace stands before the runner and so outlives it.
    RoutineHelper& helper = *RoutineHelper::Instance();
    int ownerA = 0, ownerB = 0;  // any object serves as an owner

    // Two steps a second apart, so a run is visible while it lasts.
    Routine Blink(std::string name) {
        trace.push_back(name + " start");
        co_await engine::WaitForSeconds(1);
        trace.push_back(name + " end");
    }
    // The body matches Blink's; only the function differs, and that is what makes it another kind.
    Routine Other(std::string name) {
        trace.push_back(name + " start");
        co_await engine::WaitForSeconds(1);
        trace.push_back(name + " end");
    }
};

TEST_F(RoutineHelpers, OnceRefusesASecondOfTheSameKindForTheSameOwnerUntilTheFirstEnds) {
    helper.StartRoutineOnce(&ownerA, Blink("first"));
    helper.StartRoutineOnce(&ownerA, Blink("second"));
    runner.Step(5);
    helper.StartRoutineOnce(&ownerA, Blink("third"));
    // The refused routine leaves no "second start": creating a routine does not yet run its body.
    EXPECT_EQ(trace, (std::vector<std::string>{"first start", "first end", "third start"}));
}

TEST_F(RoutineHelpers, OnceRunsBothForDifferentOwnersAndForDifferentKinds) {
    helper.StartRoutineOnce(&ownerA, Blink("a"));
    helper.StartRoutineOnce(&ownerB, Blink("b"));
    helper.StartRoutineOnce(&ownerA, Other("other"));
    runner.Step(5);
    EXPECT_EQ(trace, (std::vector<std::string>{"a start", "b start", "other start", "a end",
                                               "b end", "other end"}));
}

TEST_F(RoutineHelpers, ReplaceStopsTheOldWhereItStandsAndStartsTheNewFromItsBeginning) {
    helper.StartRoutineReplace(&ownerA, Blink("old"));
    runner.Step(2);
    helper.StartRoutineReplace(&ownerA, Blink("new"));
    // The probe is created only to ask for its kind and is never started, so it adds nothing to
    // the trace.
    EXPECT_TRUE(helper.IsRunning(&ownerA, Blink("probe").Kind()));
    runner.Step(5);
    // By now 7 steps, or 1.75 seconds, have passed since the old routine began, so it would have
    // traced its end if it were still running.
    EXPECT_EQ(trace, (std::vector<std::string>{"old start", "new start", "new end"}));
    // The replaced container never removed the new entry, and the new one has now left.
    EXPECT_FALSE(helper.IsRunning(&ownerA, Blink("probe").Kind()));
    helper.StartRoutineOnce(&ownerA, Blink("again"));
    EXPECT_EQ(trace.back(), "again start");
}

TEST_F(RoutineHelpers, RoutinesRunOnTheHelperSoAnInactiveOwnerDoesNotStopThem) {
    engine::GameObject* owner = engine::GameObject::Create("owner");
    helper.StartRoutineOnce(owner, Blink("kept"));
    owner->SetActive(false);
    runner.Step(5);
    EXPECT_EQ(trace.back(), "kept end");
}

// Long enough to outlast the test, so that a routine waiting for it stays suspended until it is
// stopped.
Routine Long() {
    co_await engine::WaitForSeconds(100);
}

// The way the screens and the pet start their flows: StartRoutineOnce(this, MemberCo()).
class HelperRoutinesOfADyingOwner : public RoutineHelpers,
                                    public ::testing::WithParamInterface<WaitingRoutine> {
protected:
    engine::GameObject* ownerObject = engine::GameObject::Create("owner");
    WaitingOwner* owner = ownerObject->AddComponent<WaitingOwner>(trace);
    enginetest::WaitTargets targets;
};

TEST_P(HelperRoutinesOfADyingOwner, EndUnresumedAndLeaveTheirKeyFree) {
    targets.other = helper.StartRoutine(Long());
    Routine routine = GetParam().make(*owner, targets);
    // Read before the routine is moved into the helper, since the moved-from object should not be
    // asked afterwards.
    const std::string kind = routine.Kind();
    helper.StartRoutineOnce(owner, std::move(routine));
    runner.Step();
    ownerObject->SetActive(false);  // the helper's object runs it: deactivation does not stop it
    runner.Step();
    ASSERT_TRUE(helper.IsRunning(owner, kind));

    ownerObject->Destroy();
    runner.Step();
    EXPECT_FALSE(helper.IsRunning(owner, kind));
    // The things waited for are now let go, and 8 steps give a leftover routine two seconds to
    // resume. The empty trace shows that none did.
    enginetest::Release(targets);
    helper.StopRoutine(targets.other);
    runner.Step(8);
    EXPECT_TRUE(trace.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryWait, HelperRoutinesOfADyingOwner,
                         ::testing::ValuesIn(enginetest::EveryWait()),
                         [](const ::testing::TestParamInfo<WaitingRoutine>& info) {
                             // GoogleTest builds the test names from this, so the names have to be
                             // unique and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
