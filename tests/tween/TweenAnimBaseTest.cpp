// The tween core's operations in every state, its waits, group operations and time sources.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/objects/BoxCollider.h"
#include "tests/tween/RecordingTween.h"
#include "tests/tween/TweenTest.h"

namespace {

using vesk::TweenAnimBase;
using State = TweenAnimBase::State;

// --- every operation from every state

enum class From {
    // These are situations, not State values: the direction flag splits WAITING and RUNNING into
    // two entries each, since the same operation can end differently. Play from RunningFwd just
    // carries on, while from RunningRev it starts a new run.
    WaitingFwd,
    WaitingRev,
    Paused,
    RunningFwd,
    RunningRev,
    Complete,
    ReverseComplete
};
enum class Op { Play, PlayReverse, Pause, Stop, StopReverse, PlayComplete, PlayReverseComplete };
// Same means the operation must leave the flag as Reach left it, whichever way that was.
enum class Dir { Fwd, Rev, Same };

struct Transition {
    Op op;
    From from;
    State to;
    Dir dir;
    // Resuming a pause is not a new run, even when PlayReverse turns it round; turning a running
    // tween round is one.
    int newRuns;      // onStart calls
    int completions;  // onComplete calls
};

constexpr State W = State::WAITING;
constexpr State P = State::PAUSE;
constexpr State R = State::RUNNING;
constexpr State C = State::COMPLETE;
constexpr State RC = State::REVERSE_COMPLETE;

// Some rows are easy to misread. A fresh tween is already at its start, so PlayReverse from
// WaitingFwd completes immediately without a new run. Play on a complete tween only raises the
// completion event again. PlayComplete leaves the flag pointing backwards, while
// PlayReverseComplete leaves it unchanged.
const Transition TRANSITIONS[] = {
    {Op::Play, From::WaitingFwd, R, Dir::Fwd, 1, 0},
    {Op::Play, From::WaitingRev, R, Dir::Fwd, 1, 0},
    {Op::Play, From::Paused, R, Dir::Fwd, 0, 0},
    {Op::Play, From::RunningFwd, R, Dir::Fwd, 0, 0},
    {Op::Play, From::RunningRev, R, Dir::Fwd, 1, 0},
    {Op::Play, From::Complete, C, Dir::Same, 0, 1},
    {Op::Play, From::ReverseComplete, R, Dir::Fwd, 1, 0},
    {Op::PlayReverse, From::WaitingFwd, RC, Dir::Same, 0, 1},
    {Op::PlayReverse, From::WaitingRev, R, Dir::Rev, 1, 0},
    {Op::PlayReverse, From::Paused, R, Dir::Rev, 0, 0},
    {Op::PlayReverse, From::RunningFwd, R, Dir::Rev, 1, 0},
    {Op::PlayReverse, From::RunningRev, R, Dir::Rev, 0, 0},
    {Op::PlayReverse, From::Complete, R, Dir::Rev, 1, 0},
    {Op::PlayReverse, From::ReverseComplete, RC, Dir::Same, 0, 1},
    {Op::Pause, From::WaitingFwd, W, Dir::Same, 0, 0},
    {Op::Pause, From::WaitingRev, W, Dir::Same, 0, 0},
    {Op::Pause, From::Paused, P, Dir::Same, 0, 0},
    {Op::Pause, From::RunningFwd, P, Dir::Same, 0, 0},
    {Op::Pause, From::RunningRev, P, Dir::Same, 0, 0},
    {Op::Pause, From::Complete, C, Dir::Same, 0, 0},
    {Op::Pause, From::ReverseComplete, RC, Dir::Same, 0, 0},
    {Op::Stop, From::WaitingRev, W, Dir::Fwd, 0, 0},
    {Op::Stop, From::Paused, W, Dir::Fwd, 0, 0},
    {Op::Stop, From::RunningRev, W, Dir::Fwd, 0, 0},
    {Op::Stop, From::Complete, W, Dir::Fwd, 0, 0},
    {Op::StopReverse, From::WaitingFwd, W, Dir::Rev, 0, 0},
    {Op::StopReverse, From::Paused, W, Dir::Rev, 0, 0},
    {Op::StopReverse, From::RunningFwd, W, Dir::Rev, 0, 0},
    {Op::StopReverse, From::ReverseComplete, W, Dir::Rev, 0, 0},
    {Op::PlayComplete, From::WaitingFwd, C, Dir::Rev, 0, 1},
    {Op::PlayComplete, From::Paused, C, Dir::Rev, 0, 1},
    {Op::PlayComplete, From::RunningRev, C, Dir::Rev, 0, 1},
    {Op::PlayComplete, From::ReverseComplete, C, Dir::Rev, 0, 1},
    {Op::PlayReverseComplete, From::WaitingRev, RC, Dir::Same, 0, 1},
    {Op::PlayReverseComplete, From::Paused, RC, Dir::Same, 0, 1},
    {Op::PlayReverseComplete, From::RunningFwd, RC, Dir::Same, 0, 1},
    {Op::PlayReverseComplete, From::Complete, RC, Dir::Same, 0, 1},
};

class TweenTransitions : public TweenTest, public testing::WithParamInterface<Transition> {
protected:
    // Brings a fresh tween into the wanted situation through its public calls and simulated
    // frames. The lengths rely on the default one-second pass without delay: 0.25 stops inside it
    // and 1.5 goes beyond it. The calls raise start and completion events of their own.
    void Reach(RecordingTween& t, From from) {
        switch (from) {
            case From::WaitingFwd:
                break;
            case From::WaitingRev:
                t.StopReverse();
                break;
            case From::Paused:
                t.Play();
                Frame(0.25f);
                t.Pause();
                break;
            case From::RunningFwd:
                t.Play();
                Frame(0.25f);
                break;
            case From::RunningRev:
                // Moves the tween to its end first; PlayReverse alone would complete at once and
                // never be running.
                t.StopReverse();
                t.PlayReverse();
                Frame(0.25f);
                break;
            case From::Complete:
                t.Play();
                Frame(1.5f);
                break;
            case From::ReverseComplete:
                // No frame is needed, because a fresh tween is already where a reverse run would
                // end.
                t.PlayReverse();
                break;
        }
    }

    // Only Pause has a result to pass on; the false returned for the other operations carries no
    // meaning, and the test reads it for Op::Pause alone.
    static bool Apply(RecordingTween& t, Op op) {
        switch (op) {
            case Op::Play:
                t.Play();
                break;
            case Op::PlayReverse:
                t.PlayReverse();
                break;
            case Op::Pause:
                return t.Pause();
            case Op::Stop:
                t.Stop();
                break;
            case Op::StopReverse:
                t.StopReverse();
                break;
            case Op::PlayComplete:
                t.PlayComplete();
                break;
            case Op::PlayReverseComplete:
                t.PlayReverseComplete();
                break;
        }
        return false;
    }
};

TEST_P(TweenTransitions, LeadsToTheStateDirectionAndEventsOfTheTable) {
    const Transition& c = GetParam();
    RecordingTween& tween = Make<RecordingTween>();
    Reach(tween, c.from);
    // Flag and counters are read after Reach, so the events raised on the way there do not count
    // against the row.
    const bool reverseBefore = tween.Reverse();
    const int starts = tween.starts;
    const int completes = tween.completes;

    const bool paused = Apply(tween, c.op);

    EXPECT_EQ(tween.GetState(), c.to);
    // For Same the old flag is expected; otherwise true for Rev and false for Fwd.
    EXPECT_EQ(tween.Reverse(), c.dir == Dir::Same ? reverseBefore : c.dir == Dir::Rev);
    EXPECT_EQ(tween.starts - starts, c.newRuns);
    EXPECT_EQ(tween.completes - completes, c.completions);
    if (c.op == Op::Pause) {
        // Pause reports whether it stopped a running tween. A tween that was already paused ends
        // in PAUSE too, yet the call returns false.
        EXPECT_EQ(paused, c.to == P && c.from != From::Paused);
    }
}

// Without a name generator the cases are numbered by position, so inserting a row renumbers the
// ones after it.
INSTANTIATE_TEST_SUITE_P(Table, TweenTransitions, testing::ValuesIn(TRANSITIONS));

// --- runs, waits and resumes

TEST_F(TweenTest, ReversingAFreshTweenCompletesAtOnceAndResolvesItsWait) {
    RecordingTween& tween = Make<RecordingTween>();
    engine::Task<bool> wait = tween.PlayReverseAsync();
    // No frame has run yet: the wait must already be resolved when the call returns.
    ASSERT_TRUE(wait.IsDone());
    EXPECT_TRUE(wait.Result());
    EXPECT_EQ(tween.GetState(), State::REVERSE_COMPLETE);
    EXPECT_EQ(tween.completes, 1);
}

TEST_F(TweenTest, ACompletedTweenOnlyRepeatsItsEventUntilStoppedThenReplaysWithItsDelay) {
    RecordingTween& tween = Make<RecordingTween>([](RecordingTween& t) { t.startDelay = 0.5f; });
    tween.Play();
    Frame(2);  // the step in which the delay runs out advances the whole pass
    // A further frame on the completed tween must not raise the event again; the count of 2 after
    // PlayAsync would otherwise be 3.
    Frame(2);
    ASSERT_EQ(tween.GetState(), State::COMPLETE);
    tween.TakeTimes();

    engine::Task<bool> again = tween.PlayAsync();
    EXPECT_TRUE(again.IsDone() && again.Result());
    EXPECT_EQ(tween.completes, 2);
    Frame(0.25f);
    EXPECT_TRUE(tween.TakeTimes().empty());

    // Play alone would only repeat the completion event, so the tween has to return to WAITING
    // before it can run again.
    tween.Stop();
    tween.Play();
    // The first 0.25 uses half of the 0.5 delay. The second uses the rest and also counts in full
    // as tween time, which leaves a single value of 0.25.
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_EQ(tween.TakeTimes(), std::vector<float>{0.25f}) << "the delay applies again";
}

TEST_F(TweenTest, PauseCancelsTheWaitAndPlayResumesAtTheSameTimeWithoutANewRun) {
    RecordingTween& tween = Make<RecordingTween>();
    engine::Task<bool> wait = tween.PlayAsync();
    Frame(0.25f);
    ASSERT_TRUE(tween.Pause());
    ASSERT_TRUE(wait.IsDone());
    EXPECT_FALSE(wait.Result());
    // Time passing during the pause must not count: the resumed run continues from 0.25 to 0.5,
    // not to 0.75.
    Frame(0.25f);
    tween.TakeTimes();

    tween.Play();
    Frame(0.25f);
    EXPECT_EQ(tween.TakeTimes(), std::vector<float>{0.5f});
    EXPECT_EQ(tween.starts, 1);
}

// Stop returns a paused tween to WAITING without rewinding it. The second run therefore goes on
// from 0.25 to 0.5, although it counts as a new start.
TEST_F(TweenTest, StopOnAPausedTweenKeepsItsTimeForTheNextRun) {
    RecordingTween& tween = Make<RecordingTween>();
    tween.Play();
    Frame(0.25f);
    tween.Pause();
    tween.Stop();
    EXPECT_EQ(tween.GetState(), State::WAITING);
    tween.Play();
    Frame(0.25f);
    // The list covers both runs, so it also shows that neither Pause nor Stop handed a value to
    // SetTime.
    EXPECT_EQ(tween.TakeTimes(), (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(tween.starts, 2);
}

TEST_F(TweenTest, AWaitResolvesTrueAtTheNextCompletionInEitherDirection) {
    RecordingTween& tween = Make<RecordingTween>();
    engine::Task<bool> forward = tween.PlayAsync();
    Frame(0.5f);
    EXPECT_FALSE(forward.IsDone());
    Frame(0.5f);
    ASSERT_TRUE(forward.IsDone());
    EXPECT_TRUE(forward.Result());

    engine::Task<bool> back = tween.PlayReverseAsync();
    Frame(1);
    ASSERT_TRUE(back.IsDone());
    EXPECT_TRUE(back.Result());

    // The tween sits at its start after the reverse run, so this wait stays open until
    // PlayComplete ends it, without any frame in between.
    engine::Task<bool> jumped = tween.PlayAsync();
    tween.PlayComplete();
    ASSERT_TRUE(jumped.IsDone());
    EXPECT_TRUE(jumped.Result());
}

// Awaits the tween's run and notes what it learnt; owned by no component, like a screen's flow.
engine::Task<void> AwaitRun(TweenAnimBase* tween, std::vector<std::string>* log) {
    // The coroutine keeps only the two pointers while suspended, so the tween and the log must
    // outlive the wait.
    const bool completed = co_await tween->PlayAsync();
    log->push_back(completed ? "completed" : "cancelled");
}

TEST_F(TweenTest, ACallerAwaitingARunResumesOnceItCompletesOrIsCancelled) {
    RecordingTween& tween = Make<RecordingTween>();
    std::vector<std::string> log;
    engine::Task<void> first = AwaitRun(&tween, &log);
    Frame(0.5f);
    EXPECT_TRUE(log.empty());
    Frame(0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"completed"});

    // Needed for an open wait: on a completed tween PlayAsync would resolve true at once and there
    // would be nothing to cancel.
    tween.Stop();
    engine::Task<void> second = AwaitRun(&tween, &log);
    Frame(0.5f);
    tween.Pause();
    // Gives the coroutine a frame in which to resume after the cancellation before the log is
    // read.
    Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"completed", "cancelled"}));
}

TEST_F(TweenTest, StopAndDestructionResolveTheOpenWaitsFalse) {
    RecordingTween& tween = Make<RecordingTween>();
    engine::Task<bool> stopped = tween.PlayAsync();
    tween.Stop();
    ASSERT_TRUE(stopped.IsDone());
    EXPECT_FALSE(stopped.Result());
    Frame(2);  // the cancelled wait's handler must not disturb later completions
    tween.Play();
    Frame(2);
    EXPECT_EQ(tween.completes, 1);

    RecordingTween& other = Make<RecordingTween>();
    engine::Task<bool> destroyed = other.PlayReverseAsync();  // a fresh tween completes at once
    EXPECT_TRUE(destroyed.Result());
    // The reverse completion above left the tween at its start, so this call begins a real run and
    // its wait is still open when the object goes.
    engine::Task<bool> open = other.PlayAsync();
    other.GetGameObject().Destroy();
    // Lets the engine carry out the destruction. From here on only the task is read, not the
    // tween.
    Frame(0.1f);
    ASSERT_TRUE(open.IsDone());
    EXPECT_FALSE(open.Result());
}

TEST_F(TweenTest, PlayAsyncOnAnInactiveObjectThrowsAndPlaysNothing) {
    RecordingTween& tween = Make<RecordingTween>();
    tween.GetGameObject().SetActive(false);
    // Both calls must refuse the inactive object themselves, before a task is returned or awaited.
    for (auto call : {&TweenAnimBase::PlayAsync, &TweenAnimBase::PlayReverseAsync}) {
        try {
            static_cast<void>((tween.*call)());
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "the game object is disabled");
        }
    }
    // The reverse call would complete a fresh tween immediately on an active object, so the zero
    // count shows that the refusal comes before any playing.
    EXPECT_EQ(tween.GetState(), State::WAITING);
    EXPECT_EQ(tween.completes, 0);
}

TEST_F(TweenTest, ACompletionHandlerThatRestartsTheTweenGetsTheRestOfTheFrame) {
    RecordingTween& tween = Make<RecordingTween>();
    bool restarted = false;
    tween.onComplete.Add([&] {
        // Limits the restart to the first completion; later ones leave the tween complete.
        if (!restarted) {
            restarted = true;
            // Stop must come first, because Play on a completed tween repeats the event instead of
            // running.
            tween.Stop();
            tween.Play();
        }
    });
    tween.Play();
    // One second finishes the first run and reports 1; the remaining 0.5 goes to the restarted run
    // within the same frame, hence 0.5 as the second value.
    Frame(1.5f);
    EXPECT_EQ(tween.TakeTimes(), (std::vector<float>{1, 0.5f}));
    EXPECT_EQ(tween.GetState(), State::RUNNING);
}

TEST_F(TweenTest, AReverseRunFromACompletedTweenPlaysEveryPass) {
    RecordingTween& tween = Make<RecordingTween>([](RecordingTween& t) {
        t.loops = 2;
        t.loopMode = TweenAnimBase::LoopMode::Yoyo;
    });
    tween.Play();
    for (int i = 0; i < 4; ++i) {
        Frame(0.5f);
    }
    ASSERT_EQ(tween.GetState(), State::COMPLETE);
    tween.TakeTimes();
    tween.PlayReverse();
    for (int i = 0; i < 4; ++i) {
        Frame(0.5f);
    }
    // The first reverse pass falls through 0.5 to 0 and the mirrored second one rises through 0.5
    // to 1. Four values prove that the passes are counted afresh; passes left over from the
    // forward run would shorten this one.
    EXPECT_EQ(tween.TakeTimes(), (std::vector<float>{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(tween.GetState(), State::REVERSE_COMPLETE);
}

TEST_F(TweenTest, PlayCoEndsOnlyWhenTheTweenCompletes) {
    RecordingTween& tween = Make<RecordingTween>();
    const engine::RoutineHandle routine = tween.StartRoutine(tween.PlayCo());
    Frame(0.5f);
    tween.Stop();
    // Two seconds would be enough to finish a pass, but the stopped tween does not advance, so the
    // routine keeps waiting.
    Frame(2);
    EXPECT_TRUE(routine.IsRunning()) << "a stop does not end it";
    tween.Play();
    Frame(1);
    // The short extra frame gives the routine a turn after the completion before its end is
    // checked.
    Frame(0.01f);
    EXPECT_TRUE(routine.Finished());

    const engine::RoutineHandle back = tween.StartRoutine(tween.PlayReverseCo());
    Frame(1);
    Frame(0.01f);
    EXPECT_TRUE(back.Finished());
    EXPECT_NE(routine.Kind(), back.Kind()) << "keyed helpers tell the two waits apart";
}

// --- autoPlay and activation

TEST_F(TweenTest, DeactivatingAnAutoPlayTweenStopsItAndReactivatingReplaysItFromItsStart) {
    RecordingTween& tween = Make<RecordingTween>([](RecordingTween& t) { t.autoPlay = true; });
    Frame(0.25f);
    EXPECT_EQ(tween.TakeTimes(), std::vector<float>{0.25f});
    // Joins the run that autoPlay already began, so it adds no start of its own to the count
    // below.
    engine::Task<bool> wait = tween.PlayAsync();

    tween.GetGameObject().SetActive(false);
    EXPECT_EQ(tween.GetState(), State::WAITING);
    ASSERT_TRUE(wait.IsDone());
    EXPECT_FALSE(wait.Result());

    tween.GetGameObject().SetActive(true);
    // Deactivation rewinds, unlike Stop on a paused tween: the value is 0.25 again, not 0.5, and
    // the replay needs no Play call.
    Frame(0.25f);
    EXPECT_EQ(tween.TakeTimes(), std::vector<float>{0.25f});
    EXPECT_EQ(tween.starts, 2);
}

TEST_F(TweenTest, SwitchingOffTheComponentAloneDoesNotStopIt) {
    RecordingTween& tween = Make<RecordingTween>([](RecordingTween& t) { t.autoPlay = true; });
    Frame(0.25f);
    // Only the game object's activation stops an autoPlay tween; the component's own switch leaves
    // its state alone.
    tween.SetEnabled(false);
    EXPECT_EQ(tween.GetState(), State::RUNNING);
}

// --- group operations

TEST_F(TweenTest, GroupOperationsReachOnlyTheirGroupOnActiveObjects) {
    engine::GameObject* root = engine::GameObject::Create("root");
    // The inner lambda copies id, because it is used after the outer call has returned.
    auto group = [](int id) { return [id](RecordingTween& t) { t.groupID = id; }; };
    RecordingTween& own = Make<RecordingTween>(group(2), root);
    // Nested one level deeper than the others, so the operations must search the whole subtree and
    // not just the root's direct children.
    RecordingTween& child = Make<RecordingTween>(group(2), &own.GetGameObject());
    RecordingTween& otherGroup = Make<RecordingTween>(group(0), root);
    RecordingTween& hidden = Make<RecordingTween>(group(2), root);
    // It shares the group but must be skipped by PlayAll because its object is inactive.
    hidden.GetGameObject().SetActive(false);

    EXPECT_EQ(TweenAnimBase::GetFirstByGroupID(*root, 2), &own);
    EXPECT_EQ(TweenAnimBase::GetFirstByGroupID(*root, 7), nullptr);

    TweenAnimBase::PlayAll(*root, 2);
    EXPECT_EQ(own.GetState(), State::RUNNING);
    EXPECT_EQ(child.GetState(), State::RUNNING);
    EXPECT_EQ(otherGroup.GetState(), State::WAITING);
    EXPECT_EQ(hidden.GetState(), State::WAITING);

    Frame(0.25f);
    TweenAnimBase::PauseAll(*root, 2);
    EXPECT_EQ(child.GetState(), State::PAUSE);
    TweenAnimBase::PlayReverseAll(*root, 2);
    EXPECT_TRUE(child.Reverse());
    // Stopping also turns the tweens forward again after PlayReverseAll, which the flag check
    // below relies on.
    TweenAnimBase::StopAll(*root, 2);
    EXPECT_EQ(own.GetState(), State::WAITING);
    EXPECT_FALSE(own.Reverse());

    // Leaving out the group means group 0, not every group: the tween with id 0 starts while those
    // with id 2 stay waiting.
    TweenAnimBase::PlayAll(*root);
    EXPECT_EQ(otherGroup.GetState(), State::RUNNING);
    EXPECT_EQ(own.GetState(), State::WAITING);
}

// --- time sources

TEST_F(TweenTest, APhysicsStepTweenAdvancesByTheFixedStep) {
    engine::Time::Get().SetFixedDeltaTime(0.25f);
    RecordingTween& tween =
        Make<RecordingTween>([](RecordingTween& t) { t.runInPhysicsStep = true; });
    tween.Play();
    // One frame of 0.5 contains two fixed steps of 0.25, so SetTime gets two values; a tween
    // driven by frames would get only 0.5.
    Frame(0.5f);
    EXPECT_EQ(tween.TakeTimes(), (std::vector<float>{0.25f, 0.5f}));
}

TEST_F(TweenTest, ACollidedTargetMovesTheTweenIntoThePhysicsStep) {
    engine::Time::Get().SetFixedDeltaTime(0.25f);
    engine::GameObject* body = engine::GameObject::Create("body");
    body->AddComponent<engine::BoxCollider>();
    // The test never sets runInPhysicsStep itself; the collider already on the target is what must
    // switch it on.
    RecordingTween& tween = Make<RecordingTween>([&](RecordingTween& t) { t.targetObject = body; });
    EXPECT_TRUE(tween.runInPhysicsStep);
    tween.Play();
    Frame(0.5f);
    EXPECT_EQ(tween.TakeTimes(), (std::vector<float>{0.25f, 0.5f}));
}

TEST_F(TweenTest, UnscaledTweensKeepRunningWhenGameTimeStands) {
    RecordingTween& scaled = Make<RecordingTween>();
    RecordingTween& unscaled =
        Make<RecordingTween>([](RecordingTween& t) { t.useUnscaledTime = true; });
    engine::Time::Get().SetTimeScale(0);
    scaled.Play();
    unscaled.Play();
    Frame(0.25f);
    // At time scale 0 the scaled tween gets no call at all, not a repeated 0.
    EXPECT_TRUE(scaled.TakeTimes().empty());
    EXPECT_EQ(unscaled.TakeTimes(), std::vector<float>{0.25f});

    engine::Time::Get().SetTimeScale(2);
    // Both tweens reach 0.5 by different sums: the scaled one from 0 by 0.25 * 2, the unscaled one
    // from 0.25 by another 0.25.
    Frame(0.25f);
    EXPECT_EQ(scaled.TakeTimes(), std::vector<float>{0.5f});
    EXPECT_EQ(unscaled.TakeTimes(), std::vector<float>{0.5f});
}

}  // namespace
