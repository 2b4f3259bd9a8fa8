// The hand-over of a level's solve: only the current solve installs its cache and hands its hint
// over.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/routines/HandOff.h"
#include "play/LevelSolve.h"

namespace {

// Takes a LevelSolve through its hand-over without any worker thread. BeginSolve gives out a
// ticket, Run carries out that ticket's search at once, and the result then waits in the HandOff
// until runner.Step() runs the frame loop. Tests act between those three calls, cancelling,
// dropping or destroying something, and then look at `ran`, the solver cache and the captured log
// to see what got through.
class LevelSolveHandOver : public ::testing::Test {
protected:
    LevelSolveHandOver() { board.SetupFromString("bbaa,abab,,"); }

    // Runs solve `ticket` here, on the test's thread, the way a worker does.
    void Run(const LevelSolve::Ticket& ticket, const std::string& name) {
        // The search is over when this returns, but the callback only adds `name` to `ran` if the
        // frame loop later runs it. The names tell apart the hints of two solves in one test.
        solve->Run(board, ticket.id, ticket.source, toMainThread,
                   [this, name] { ran.push_back(name); });
    }

    LogCapture log;
    engine::HeadlessRunner runner;
    std::shared_ptr<int> receiver = std::make_shared<int>(0);  // stands for the controller
    // Built from `receiver`, so it must be declared after it: members are initialised in the order
    // of their declaration.
    engine::HandOff toMainThread = engine::HandOff::To(receiver);
    SortBallModel board;
    std::shared_ptr<LevelSolve> solve = std::make_shared<LevelSolve>();
    std::vector<std::string> ran;
};

TEST_F(LevelSolveHandOver, TheCurrentSolveInstallsItsCacheAndHandsItsHintToTheFrameLoop) {
    const auto ticket = solve->BeginSolve();
    ASSERT_TRUE(ticket);
    Run(*ticket, "hint");

    // The state between the worker's end and the next frame: nothing is running, yet the cache is
    // not visible and a new solve is refused. Without that refusal the level would be solved a
    // second time in this gap.
    EXPECT_FALSE(solve->IsRunning());
    EXPECT_EQ(solve->SolverCache(), nullptr) << "the main thread gets the cache with its hand-off";
    EXPECT_FALSE(solve->BeginSolve()) << "nor is the level solved again meanwhile";
    EXPECT_TRUE(ran.empty()) << "the hint is the main thread's to announce, in the frame loop";
    runner.Step();
    EXPECT_NE(solve->SolverCache(), nullptr);
    EXPECT_EQ(ran, std::vector<std::string>{"hint"});
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SOLVE START"));
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Info, "SOLVE END: "));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "resolvido"));
    EXPECT_FALSE(solve->BeginSolve()) << "a solved level is not solved again";
}

TEST_F(LevelSolveHandOver, AFailedSolveIsLoggedAsAFailureAndKeepsWhatItSolved) {
    board.SetupFromString("aabc,bcab,cabc,,");
    // Set before BeginSolve and Run so that the search of the larger board hits the limit and ends
    // as a failure.
    solve->positionBudget = 200;  // the search stops part-way, as on running out of memory
    const auto ticket = solve->BeginSolve();
    ASSERT_TRUE(ticket);
    Run(*ticket, "hint");
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error,
                                   "The level's solve failed: The search explored 200 positions"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "resolvido"));

    // A failed solve still goes through the hand-off, so its partial cache and its hint also
    // arrive with the frame.
    runner.Step();
    ASSERT_NE(solve->SolverCache(), nullptr) << "the positions solved so far are kept";
    EXPECT_GT(solve->SolverCache()->Count(), 0u);
    EXPECT_EQ(ran, std::vector<std::string>{"hint"}) << "hints go on from what was solved";
}

TEST_F(LevelSolveHandOver, TheSolveTimeIsWrittenInPlainDecimals) {
    const auto ticket = solve->BeginSolve();
    ASSERT_TRUE(ticket);
    Run(*ticket, "hint");
    bool seen = false;
    for (const LogEntry& e : log.Entries()) {
        if (!e.text.starts_with("SOLVE END: ")) continue;
        seen = true;
        // The prefix "SOLVE END: " is 11 characters long, so the scan starts at the number. The
        // first character that is neither a digit nor a point must be the last one, the "s": in
        // "SOLVE END: 0.02s" that is index 15 of 16 characters. A time written as "1e-05s" would
        // stop at the "e" and fail.
        EXPECT_EQ(e.text.find_first_not_of("0123456789.", 11), e.text.size() - 1) << e.text;
        EXPECT_TRUE(e.text.ends_with("s")) << e.text;
    }
    EXPECT_TRUE(seen);
}

TEST_F(LevelSolveHandOver, ACancelledSolveNeverReachesTheLevelThatReplacedIt) {
    const auto old = solve->BeginSolve();
    // Makes the first ticket stale and frees the way for a second one, though the old search has
    // not run yet. This is the order in which a slow worker finishes after the player has moved
    // on.
    solve->Forget();  // another level loads
    const auto current = solve->BeginSolve();
    ASSERT_TRUE(old && current);

    // The stale solve runs to its end, and a frame passes to give its result every chance to
    // arrive.
    Run(*old, "old");
    runner.Step();
    EXPECT_EQ(solve->SolverCache(), nullptr);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(solve->IsRunning()) << "the new level's solve is still running";
    EXPECT_FALSE(log.Contains(LogLevel::Info, "resolvido"));

    Run(*current, "new");
    runner.Step();
    EXPECT_EQ(ran, std::vector<std::string>{"new"});
}

TEST_F(LevelSolveHandOver, OnlyOneSolveRunsAtATime) {
    ASSERT_TRUE(solve->BeginSolve());
    EXPECT_FALSE(solve->BeginSolve()) << "the level's solve is already running";
    // Cancelling is enough to let the next solve begin; the cancelled ticket need not be run
    // first.
    solve->CancelRunning();
    EXPECT_TRUE(solve->BeginSolve());
}

TEST_F(LevelSolveHandOver, AHintHandedOverBeforeTheLevelWasDealtAgainIsDropped) {
    const auto ticket = solve->BeginSolve();
    Run(*ticket, "hint");
    // Only the waiting hint is dropped. The cache travels with the same hand-off but still arrives
    // in the next frame, because it holds for the board however often that is dealt.
    solve->DropHandedOver();  // the same level is dealt again before the frame loop ran it
    runner.Step();
    EXPECT_TRUE(ran.empty());
    EXPECT_NE(solve->SolverCache(), nullptr) << "the new deal is answered from the cache at once";
}

TEST_F(LevelSolveHandOver, AHintForAReceiverThatIsGoneIsDropped) {
    const auto ticket = solve->BeginSolve();
    Run(*ticket, "hint");
    // Gives up the test's own reference to the object the hand-off was made for, while the hint is
    // still waiting.
    receiver.reset();  // the controller was destroyed
    runner.Step();
    EXPECT_TRUE(ran.empty());
}

}  // namespace
