// The tube and ball views headless: taps with the gate, refusals, the drop, flights and the win.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "play/UIBall.h"
#include "play/UISortBallGame.h"
#include "play/UITube.h"
#include "tests/play/PlayDriver.h"

namespace {

constexpr float START_Y = 12.0f;

// Compares x and y only, within 1e-4 to allow for rounding in the movement; z is ignored.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(TubeViewsAtALevelLoad, DropEveryTubesBallsFromAboveOneAfterAnotherBottomFirst) {
    PlayDriver driver(0, 0.05f);  // one frame run: the level is dealt
    const int tubes = static_cast<int>(driver.Game().Tubes().size());
    // When the ball of each slot of each tube first left the start height, in seconds of the
    // level's drop (the frame that dealt the board is its first 0.05 s).
    std::vector<std::vector<double>> left(tubes, std::vector<double>(4, -1.0));
    double elapsed = 0.05;
    // 40 frames reach 2 s, well past the last start at 1.2 s. A slot keeps the first time its ball
    // is seen below the start height, and one that never moves keeps -1 and fails the check below.
    for (int frame = 0; frame < 40; ++frame, elapsed += 0.05) {
        for (int t = 0; t < tubes; ++t) {
            const auto& balls = driver.Tube(t).Balls();
            for (std::size_t k = 0; k < balls.size(); ++k)
                if (left[t][k] < 0 && balls[k]->GetGameObject().Position().y < START_Y)
                    left[t][k] = elapsed;
        }
        driver.Step();
    }
    ASSERT_EQ(driver.Tube(0).Balls().size(), 4u);
    for (int t = 0; t < tubes; ++t) {
        // Tubes dealt empty have no drop to time.
        if (driver.Tube(t).Balls().empty()) continue;
        // Each ball moves in the frame in which its delay runs out: 0, 0.4, 0.8 and 1.2 s.
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(left[t][k], 0.4 * k + 0.025, 0.03) << "tube " << t << " slot " << k;
    }
    EXPECT_TRUE(driver.Settle());
    for (int k = 0; k < 4; ++k)
        ExpectNear(driver.Tube(0).Balls()[k]->GetGameObject().Position(),
                   driver.Tube(0).GetSlotPosition(k));
}

// Starts every test on a settled board, with the dropped balls in their slots. Google Test's
// ASSERT macros cannot be used in a constructor or in a function that returns a value, so the
// set-up and the helpers use EXPECT or throw.
class TubeViews : public ::testing::Test {
protected:
    // Level index 2: the first without the pet's tutorial, whose gate would refuse these taps.
    TubeViews() : driver(2, 0.05f) { EXPECT_TRUE(driver.Settle()); }

    UISortBallGame& Game() { return driver.Game(); }
    // Gives the lowest-numbered empty tube, and throws rather than return an index that is not
    // one.
    int EmptyTube() {
        for (const TubeModel& t : Game().Tubes())
            if (t.Empty()) return t.Index();
        throw std::runtime_error("no empty tube");
    }
    // The selection changes with the tap but the ball needs time to rise, so call this after
    // Settle.
    void ExpectLifted(int tube) {
        EXPECT_EQ(Game().SelectedTubeIndex(), tube);
        ExpectNear(driver.TopBall(tube).GetGameObject().Position(),
                   driver.Tube(tube).GetBallOutPosition());
    }
    // Follows the hints until the next move would complete a tube; returns that move.
    IndexMove PlayUntilACompletingMove() {
        for (int guard = 0; guard < 200; ++guard) {
            EXPECT_TRUE(driver.WaitForHint());
            const IndexMove m = driver.LastHint()->front();
            const TubeModel& to = Game().Tubes()[m.toTubeIndex];
            // With room for four balls, a tube is completed by the fourth, when the three already
            // there share its colour.
            if (to.Balls().size() == 3) {
                const auto balls = to.Balls();
                // Holds the colour of the ball about to move, not a tube index.
                const int from = Game().Tubes()[m.fromTubeIndex].Balls().back().colorIndex;
                if (balls[0].colorIndex == from && balls[1].colorIndex == from &&
                    balls[2].colorIndex == from)
                    return m;
            }
            Play(m);
        }
        throw std::runtime_error("no tube was ever completed");
    }
    // Settling after the second tap lets the ball land before the next move or check begins.
    void Play(const IndexMove& m) {
        driver.Tap(m.fromTubeIndex);
        driver.Tap(m.toTubeIndex);
        EXPECT_TRUE(driver.Settle());
    }

    PlayDriver driver;
};

TEST_F(TubeViews, WithNothingLiftedOnlyATubeWithAMovableBallLifts) {
    driver.ClearSounds();
    driver.Tap(EmptyTube());
    EXPECT_EQ(Game().SelectedTubeIndex(), -1);
    EXPECT_TRUE(driver.Sounds().empty());
    driver.Tap(0);  // a full tube of mixed colours
    EXPECT_TRUE(driver.Settle());
    ExpectLifted(0);
    driver.Tap(0);  // tapping it again puts the ball back
    EXPECT_TRUE(driver.Settle());
    EXPECT_EQ(Game().SelectedTubeIndex(), -1);
    // One sound for the lift and one for putting the ball back. The exact list also shows that
    // nothing else played.
    EXPECT_EQ(driver.Sounds(), (std::vector<std::string>{"Sfx/plock", "Sfx/plock2"}));
    // Slots count from 0 at the bottom, so 3 is the top of a full tube.
    ExpectNear(driver.TopBall(0).GetGameObject().Position(), driver.Tube(0).GetSlotPosition(3));
}

TEST_F(TubeViews, AFullMixedTubeRefusesTheLiftedBallWithItsMark) {
    driver.Tap(0);
    // Drops the sound of the lift, so that the refusal is the only one compared.
    driver.ClearSounds();
    driver.Tap(1);
    EXPECT_TRUE(driver.Tube(1).x->ActiveSelf());
    EXPECT_EQ(driver.Sounds(), std::vector<std::string>{"Sfx/wrong"});
    EXPECT_EQ(Game().SelectedTubeIndex(), 0) << "the ball stays lifted";
    EXPECT_EQ(Game().CurrentNumberOfMoves(), 0);
}

TEST_F(TubeViews, ACompletedTubeNeitherLiftsNorTakesABallAndStaysSilent) {
    const IndexMove completing = PlayUntilACompletingMove();
    Play(completing);
    const int done = completing.toTubeIndex;
    ASSERT_TRUE(driver.Tube(done).ok->ActiveSelf());
    // A won board has no next hint, and the rest of the test needs one.
    if (Game().IsEndGame()) GTEST_SKIP() << "the completing move won the level";

    driver.Tap(done);
    EXPECT_EQ(Game().SelectedTubeIndex(), -1);
    const IndexMove next = driver.LastHint()->front();
    // Lifts a ball from another tube, so the next tap asks the completed tube to take it. It is
    // full like the mixed tube, yet shows no mark and plays no sound.
    driver.Tap(next.fromTubeIndex);
    driver.ClearSounds();
    driver.Tap(done);
    EXPECT_FALSE(driver.Tube(done).x->ActiveSelf());
    EXPECT_TRUE(driver.Sounds().empty());
    EXPECT_EQ(Game().SelectedTubeIndex(), next.fromTubeIndex);
}

TEST_F(TubeViews, TheGateOnASingleMoveLetsOnlyThatMoveThrough) {
    ASSERT_TRUE(driver.WaitForHint());
    const IndexMove only = driver.LastHint()->front();
    // Any tube but the move's source will do: tube 1 if the source is 0, otherwise tube 0.
    const int other = only.fromTubeIndex == 0 ? 1 : 0;
    Game().GetEnableMove().EnableSingle(only);

    driver.Tap(other);
    EXPECT_EQ(Game().SelectedTubeIndex(), -1);
    driver.Tap(only.fromTubeIndex);
    EXPECT_EQ(Game().SelectedTubeIndex(), only.fromTubeIndex);
    driver.Tap(only.fromTubeIndex);  // not the move's destination: the ball is not put back
    EXPECT_EQ(Game().SelectedTubeIndex(), only.fromTubeIndex);
    for (const TubeModel& t : Game().Tubes()) {
        const int i = t.Index();
        // Skips the allowed destination and the moves the board would refuse anyway, so a refusal
        // here can only come from the gate.
        if (i == only.toTubeIndex || !Game().CanMove(only.fromTubeIndex, i)) continue;
        driver.Tap(i);  // a move the board allows and the gate does not
        EXPECT_EQ(Game().CurrentNumberOfMoves(), 0);
        EXPECT_EQ(Game().SelectedTubeIndex(), only.fromTubeIndex);
        break;
    }
    // The ball is still lifted after the refused taps, so one tap completes the move.
    driver.Tap(only.toTubeIndex);
    EXPECT_EQ(Game().CurrentNumberOfMoves(), 1);
    EXPECT_EQ(Game().SelectedTubeIndex(), -1);
}

TEST_F(TubeViews, AnUndoDuringALiftPutsEveryBallInItsOwnSlot) {
    const int empty = EmptyTube();
    // Leaves three balls in tube 0, so the undo has a ball to bring back while the new top one is
    // rising.
    Play({0, empty});
    driver.Tap(0);  // lifts the ball now on top of tube 0; the lift takes 0.3 s
    Game().Undo();  // puts that ball back, and brings the moved ball home on top of it
    EXPECT_TRUE(driver.Settle());
    const auto& balls = driver.Tube(0).Balls();
    // Both balls end in tube 0, and each must be in the slot of its place in the list: the
    // interrupted one in slot 2, the returning one in slot 3.
    ASSERT_EQ(balls.size(), 4u);
    for (int k = 0; k < 4; ++k)
        ExpectNear(balls[k]->GetGameObject().Position(), driver.Tube(0).GetSlotPosition(k));
}

TEST_F(TubeViews, AFlightAskedForDuringTheLiftWaitsForTheLiftToEnd) {
    const int to = EmptyTube();
    driver.Tap(0);  // the lift takes 0.3 s
    // Taken before the move, since afterwards the top ball of tube 0 is a different one.
    UIBall& ball = driver.TopBall(0);
    const engine::Vector3 lifted = driver.Tube(0).GetBallOutPosition();
    driver.Tap(to);  // asked for 0.05 s into the lift
    // The board counts the move at once, although the ball has not started to fly.
    EXPECT_EQ(Game().CurrentNumberOfMoves(), 1);
    // Three frames add 0.15 s, which is still within the 0.3 s lift.
    driver.Step(3);
    EXPECT_EQ(ball.GetGameObject().Position().x, lifted.x) << "still rising straight up";
    driver.StepSeconds(0.3);
    EXPECT_NE(ball.GetGameObject().Position().x, lifted.x) << "now flying over";
    EXPECT_TRUE(driver.Settle());
    ExpectNear(ball.GetGameObject().Position(), driver.Tube(to).GetSlotPosition(0));
}

TEST_F(TubeViews, TheWinningMoveLandsThenMarksItsTubeThenCompletesTheLevel) {
    std::vector<std::string> order;
    Game().modelLevelCompleteEvent.Add([&] { order.push_back("model complete"); });
    Game().levelCompleteEvent.Add([&] { order.push_back("level complete"); });

    for (int guard = 0; guard < 200 && !Game().IsEndGame(); ++guard) {
        ASSERT_TRUE(driver.WaitForHint());
        const IndexMove m = driver.LastHint()->front();
        // More than one move left in the hint means this one does not win, so it is played out and
        // the loop goes on.
        if (driver.LastHint()->size() > 1) {
            Play(m);
            continue;
        }
        UITube* to = &driver.Tube(m.toTubeIndex);
        // The count before the move is the slot the winning ball will land in.
        const int k = static_cast<int>(to->Balls().size());
        driver.ClearSounds();
        // Added last, so it runs after the handler that records "level complete", and it notes the
        // state of the tube at that very moment.
        Game().levelCompleteEvent.Add([this, &order, to, k] {
            order.push_back(to->ok->ActiveSelf() ? "ok shown" : "ok hidden");
            const auto sounds = driver.Sounds();
            order.push_back(std::find(sounds.begin(), sounds.end(), "Sfx/right") != sounds.end()
                                ? "right"
                                : "silent");
            const engine::Vector3 at = to->Balls().back()->GetGameObject().Position();
            const engine::Vector3 slot = to->GetSlotPosition(k);
            // The distances in x and y added together, so the ball must match its slot in both.
            order.push_back(std::abs(at.x - slot.x) + std::abs(at.y - slot.y) < 1e-4f ? "landed"
                                                                                      : "flying");
        });
        driver.Tap(m.fromTubeIndex);
        driver.Tap(m.toTubeIndex);
        // The board is already won after the second tap, but the level is not complete until the
        // ball has landed.
        EXPECT_EQ(order, std::vector<std::string>{"model complete"})
            << "at once, before the ball moves";
        EXPECT_TRUE(driver.Settle());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"model complete", "level complete", "ok shown",
                                               "right", "landed"}));
}

}  // namespace
