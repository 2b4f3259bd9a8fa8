// The hand-over of a level's solve: only the current solve installs its cache and its hint action.
#include "play/LevelSolve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"

namespace {

class LevelSolveHandOver : public ::testing::Test {
protected:
    LevelSolveHandOver() { board.SetupFromString("bbaa,abab,,"); }

    // Starts a solve the way the controller does and returns its number and source.
    std::pair<std::uint64_t, CancellationSource> Begin() {
        const std::uint64_t id = solve.BeginSolve();
        return {id, *solve.cancellationTokenSource};
    }

    LogCapture log;
    SortBallModel board;
    LevelSolve solve;
    std::vector<std::string> ran;
};

TEST_F(LevelSolveHandOver, TheCurrentSolveInstallsItsCacheAndQueuesItsHint) {
    auto [id, source] = Begin();
    solve.Run(board, id, source, [this] { ran.push_back("hint"); });

    ASSERT_NE(solve.solverCache, nullptr);
    EXPECT_FALSE(solve.cancellationTokenSource.has_value());
    EXPECT_TRUE(ran.empty()) << "the hint is the main thread's to announce";
    solve.RunScheduled();
    EXPECT_EQ(ran, std::vector<std::string>{"hint"});
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SOLVE START"));
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Info, "SOLVE END: "));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "resolvido"));
}

TEST_F(LevelSolveHandOver, ACancelledSolveNeverReachesTheLevelThatReplacedIt) {
    auto [oldId, oldSource] = Begin();
    solve.CancelRunning();  // another level loads
    auto [newId, newSource] = Begin();

    solve.Run(board, oldId, oldSource, [this] { ran.push_back("old"); });
    EXPECT_EQ(solve.solverCache, nullptr);
    EXPECT_TRUE(solve.scheduleToRun.empty());
    EXPECT_TRUE(solve.cancellationTokenSource.has_value()) << "the new level's solve is still running";
    EXPECT_FALSE(log.Contains(LogLevel::Info, "resolvido"));

    solve.Run(board, newId, newSource, [this] { ran.push_back("new"); });
    solve.RunScheduled();
    EXPECT_EQ(ran, std::vector<std::string>{"new"});
}

TEST_F(LevelSolveHandOver, AReplacedSolveThatWasNotCancelledIsDroppedToo) {
    auto [firstId, firstSource] = Begin();
    Begin();
    solve.Run(board, firstId, firstSource, [this] { ran.push_back("first"); });
    EXPECT_EQ(solve.solverCache, nullptr);
    EXPECT_TRUE(solve.scheduleToRun.empty());
}

TEST_F(LevelSolveHandOver, QueuedActionsRunLastInFirstOutAndMayQueueMore) {
    solve.scheduleToRun.push_back([this] { ran.push_back("a"); });
    solve.scheduleToRun.push_back([this] {
        ran.push_back("b");
        solve.scheduleToRun.push_back([this] { ran.push_back("c"); });
    });
    solve.RunScheduled();
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_TRUE(solve.scheduleToRun.empty());
}

}  // namespace
