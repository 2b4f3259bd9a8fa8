// The tap gate: everything, nothing, or exactly one move's source and destination.
#include <gtest/gtest.h>

#include "play/EnableMove.h"

namespace {

TEST(EnableMove, AllowsEveryTapWhenNew) {
    // The gate is const because asking it about a tap changes nothing.
    const EnableMove gate;
    EXPECT_EQ(gate.type, EnableMove::Type::ALL);
    EXPECT_TRUE(gate.FromIndexEnabled(0));
    EXPECT_TRUE(gate.ToIndexEnabled(13));
}

TEST(EnableMove, OnASingleMoveAllowsOnlyItsSourceAndItsDestination) {
    EnableMove gate;
    // Source comes first. The two ends are checked separately, so 5 is refused as a source
    // although it is the destination.
    gate.EnableSingle(IndexMove(2, 5));
    EXPECT_TRUE(gate.FromIndexEnabled(2));
    EXPECT_FALSE(gate.FromIndexEnabled(5));
    EXPECT_TRUE(gate.ToIndexEnabled(5));
    EXPECT_FALSE(gate.ToIndexEnabled(2));
}

TEST(EnableMove, ClosedRefusesEverythingUntilOpenedAgain) {
    EnableMove gate;
    // A single move is set first, so closing has to override even that move's own ends.
    gate.EnableSingle(IndexMove(1, 0));
    gate.DisableAll();
    EXPECT_FALSE(gate.FromIndexEnabled(1));
    EXPECT_FALSE(gate.ToIndexEnabled(0));
    // Index 3 is no end of the earlier move, so opening must drop that move as well.
    gate.EnableAll();
    EXPECT_TRUE(gate.FromIndexEnabled(3));
    EXPECT_TRUE(gate.ToIndexEnabled(3));
}

}  // namespace
