// Asking the process to end only raises the flag the frame loop polls; the process goes on.
#include <gtest/gtest.h>

#include <csignal>

#include "engine/platform/QuitSignals.h"

namespace {

// One process, one flag: SIGINT is checked through a child, which has its own.
TEST(QuitSignals, TermAndIntAreNoticedAndTheProcessLivesOn) {
    engine::QuitSignals::Install();
    EXPECT_FALSE(engine::QuitSignals::Received());
    EXPECT_EXIT(
        {
            std::raise(SIGINT);
            std::exit(engine::QuitSignals::Received() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    std::raise(SIGTERM);
    EXPECT_TRUE(engine::QuitSignals::Received());
}

}  // namespace
