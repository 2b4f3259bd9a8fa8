// The benchmark command's arguments: a wrong thread count is refused before any work starts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

// Gives the command's exit code, or -1 if the shell did not exit normally. A run that hangs is
// ended by timeout with 124, so it cannot pass for the expected 2.
int RunBench(const std::string& args) {
    const std::string command =
        "timeout 60 '" + std::string(BALLSORT_BENCH_BINARY) + "' " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(BenchCommandLine, AThreadCountThatIsNoNumberOrOutOfRangeIsRefused) {
    for (const char* threads : {"abc", "-5", "0", "2147483647", "1025", "4x"})
        EXPECT_EQ(RunBench(std::string("verify ") + threads), 2) << threads;
}

TEST(BenchCommandLine, AStartupRunCountThatIsNoNumberOrOutOfRangeIsRefused) {
    // The arguments are pasted in unquoted, so "3 4" arrives as two, and "3 --against" as a valid
    // count with an option lacking its value.
    for (const char* runs : {"abc", "0", "-1", "1001", "3 4", "--against", "3 --against"})
        EXPECT_EQ(RunBench(std::string("startup ") + runs), 2) << runs;
}

TEST(BenchCommandLine, HelpDescribesTheCommands) {
    EXPECT_EQ(RunBench("--help"), 0);
    EXPECT_EQ(RunBench("--bogus"), 2);
}

}  // namespace
