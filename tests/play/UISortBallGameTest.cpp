// The game controller headless: stars, undo, replays and the level's solve and hints.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/objects/Objects.h"
#include "monetisation/Ads.h"
#include "monetisation/LocalAdSdk.h"
#include "play/GameSave.h"
#include "play/UIBall.h"
#include "play/UISortBallGame.h"
#include "play/UITube.h"
#include "tests/play/PlayDriver.h"

namespace {

// One row of the star table: moves played, the level's best count, and the stars expected for that
// pair.
struct StarCase {
    int moves;
    int best;
    int stars;
};

TEST(UISortBallGameStars, RateMovesAgainstTheLevelsBestMoveCount) {
    // With a best of 10, 10 or fewer moves earn 2 stars, 11 to 14 earn 1, and 15 earns none. Both
    // 15 against 10 and 3 against 2 are exactly one and a half times the best, so that ratio
    // already falls outside the one-star range.
    const std::vector<StarCase> cases{{10, 10, 2}, {8, 10, 2},  {11, 10, 1},
                                      {14, 10, 1}, {15, 10, 0}, {3, 2, 0}};
    for (const StarCase& c : cases)
        EXPECT_EQ(UISortBallGame::CalculateStarScore(c.moves, c.best), c.stars)
            << c.moves << " moves against " << c.best;
}

// Joins the tubes with commas and puts none before index 0, so the text is also what
// SetupFromString reads in HarmlessMove. Comparing two such strings compares whole boards, ball
// order included.
std::string BoardString(const UISortBallGame& game) {
    std::string board;
    for (const TubeModel& t : game.Tubes()) board += (t.Index() == 0 ? "" : ",") + t.ToString();
    return board;
}

// A legal move that does not solve the board, so that play can go on.
IndexMove HarmlessMove(const UISortBallGame& game) {
    // The result can be unset, which is handled apart from a list whose moves all win; an empty
    // list would reach the throw at the end.
    const auto moves = game.GetValidMoves();
    if (!moves) throw std::runtime_error("no legal move");
    for (const IndexMove& m : *moves) {
        // Each candidate is played on a new model built from the text, so the game's own board,
        // move count and undos stay untouched.
        SortBallModel probe;
        probe.SetupFromString(BoardString(game));
        probe.MoveBall(m.fromTubeIndex, m.toTubeIndex);
        if (!probe.IsEndGame()) return m;
    }
    throw std::runtime_error("every legal move solves the board");
}

TEST(UISortBallGame, AllowsFiveUndosAndThenReportsUndoOffWithNoneLeft) {
    PlayDriver driver(0);
    UISortBallGame& game = driver.Game();
    const std::string dealt = BoardString(game);
    std::vector<std::pair<bool, int>> undoStates;
    // Added after the driver has loaded the level, so the list holds just the changes that the
    // moves and undos below announce.
    game.undoStateChanged.Add(
        [&](bool enabled, int left) { undoStates.emplace_back(enabled, left); });

    // Five moves match the five undos, so undoing them all must bring back the dealt board and a
    // move count of 0. The moves themselves use up no undo: the state after them is still (true,
    // 5).
    for (int i = 0; i < 5; ++i) {
        const IndexMove m = HarmlessMove(game);
        game.MoveBall(m.fromTubeIndex, m.toTubeIndex);
    }
    EXPECT_EQ(undoStates.back(), std::make_pair(true, 5));
    for (int i = 0; i < 5; ++i) {
        game.Undo();
        driver.Settle();
    }
    EXPECT_EQ(undoStates.back(), std::make_pair(false, 0));
    EXPECT_EQ(game.CurrentNumberOfMoves(), 0);
    EXPECT_EQ(BoardString(game), dealt);

    // The views followed the board: every tube shows its balls in the board's colours.
    for (int i = 0; i < static_cast<int>(game.Tubes().size()); ++i) {
        const auto balls = game.Tubes()[i].Balls();
        // The sizes must agree before the inner loop, which indexes the view's balls by the
        // board's count.
        ASSERT_EQ(driver.Tube(i).Balls().size(), balls.size()) << "tube " << i;
        for (std::size_t k = 0; k < balls.size(); ++k)
            EXPECT_EQ(driver.Tube(i).Balls()[k]->ColorIndex(), balls[k].colorIndex);
    }
}

TEST(UISortBallGame, ASkinTurnsOnForEveryBallOfItsColourAndIsSavedForTheNextLoad) {
    PlayDriver driver(0);
    UISortBallGame& game = driver.Game();
    // The skin is put straight into the unlocked set, with no purchase and no coins involved.
    GameSave::Instance().data.unlockedBallSkins.insert(1);
    game.SetBallSkin(1, true);
    EXPECT_TRUE(GameSave::Instance().data.ballUseSkin.contains(1));
    // Compares the sprite on show: colour 1 must wear its skin and any other colour its plain
    // sprite, so a skin that spread to the wrong balls fails too. The ball is looked up again on
    // each call, so nothing is held across the restart.
    auto shows = [&](int tube, std::size_t k) {
        const UIBall& ball = *driver.Tube(tube).Balls()[k];
        return ball.sprRenderer->GetSprite() ==
               (ball.ColorIndex() == 1 ? ball.GetSkin(1) : ball.GetSprite(ball.ColorIndex()));
    };
    auto everyBallShowsItsLook = [&] {
        for (int t = 0; t < static_cast<int>(game.Tubes().size()); ++t)
            for (std::size_t k = 0; k < driver.Tube(t).Balls().size(); ++k)
                if (!shows(t, k)) return false;
        return true;
    };
    EXPECT_TRUE(everyBallShowsItsLook());
    game.Restart();
    EXPECT_TRUE(everyBallShowsItsLook()) << "a new deal takes the saved choice";
    // The two looks must differ, or the checks above would pass whichever one was shown.
    EXPECT_NE(driver.Tube(0).Balls()[0]->GetSkin(1), driver.Tube(0).Balls()[0]->GetSprite(1));
}

TEST(UISortBallGame, TheCoinTotalStopsAtTheEndsOfThe32BitRange) {
    PlayDriver driver(0);
    UISortBallGame& game = driver.Game();
    game.AddCoins(2147483600);
    // 2147483600 + 100 would be 2147483700, past the largest 32-bit value, so the total stops at
    // 2147483647.
    game.AddCoins(100);
    EXPECT_EQ(game.Coins(), 2147483647);
    // The first subtraction brings the total to 0, the second to -2147483647, and the last 100
    // would pass the lower end, so it stops at -2147483648.
    game.SubCoins(2147483647);
    game.SubCoins(2147483647);
    game.SubCoins(100);
    EXPECT_EQ(game.Coins(), -2147483647 - 1);
}

TEST(UISortBallGame, RejectsAMoveTheBoardForbidsBeforeChangingAnything) {
    PlayDriver driver(0);
    UISortBallGame& game = driver.Game();
    const std::string dealt = BoardString(game);
    const int last = static_cast<int>(game.Tubes().size()) - 1;  // an empty tube
    // An empty tube has no ball to give. The exception must come before any change, which the
    // board text and the move count then confirm.
    EXPECT_THROW(game.MoveBall(last, 0), std::invalid_argument);
    EXPECT_EQ(BoardString(game), dealt);
    EXPECT_EQ(game.CurrentNumberOfMoves(), 0);
}

TEST(UISortBallGame, AnnouncesTheFirstHintOnTheMainThreadWithinAFrameOfTheSolveEnding) {
    // Declared before the driver so that it also catches what is logged while the level loads.
    LogCapture log;
    PlayDriver driver(200);  // seven colours: the solve spans many headless frames
    for (int frame = 0; frame < 3000 && !driver.LastHint(); ++frame) {
        // Read before the step: if the solve had already ended when this frame began, the hint
        // must be there once the frame is over.
        const bool solvedBefore = log.Contains(LogLevel::Info, "resolvido");
        driver.Step();
        if (solvedBefore) {
            ASSERT_TRUE(driver.LastHint()) << "the hint waited more than a frame";
        }
        if (driver.LastHint()) {
            ASSERT_TRUE(log.Contains(LogLevel::Info, "resolvido"))
                << "a hint before the solve ended";
        }
    }
    // The loop also ends when its 3000 frames run out, so the hint is checked again before it is
    // used.
    ASSERT_TRUE(driver.LastHint());
    ASSERT_TRUE(log.Contains(LogLevel::Info, "resolvido"));
    // The test's own thread steps the frames, so a hint announced from the solving thread would
    // show a different id.
    for (const auto id : driver.HintThreads()) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_TRUE(driver.Game().CanMove(driver.LastHint()->front().fromTubeIndex,
                                      driver.LastHint()->front().toTubeIndex));
}

// A solve handed over after the winning move asks for the next hint on a won board, which has
// none: that is not a lost board.
TEST(UISortBallGame, AWonBoardAskedForItsNextHintIsNotReportedAsLost) {
    PlayDriver driver(0);
    UISortBallGame& game = driver.Game();
    ASSERT_TRUE(driver.WaitForHint());
    // No frame is stepped between moves, so each MoveBall has to bring the next hint itself. The
    // guard ends a run that never wins, and the assertion after it reports that.
    for (int guard = 0; guard < 100 && !game.IsEndGame(); ++guard) {
        const IndexMove m = driver.LastHint()->front();
        game.MoveBall(m.fromTubeIndex, m.toTubeIndex);
    }
    ASSERT_TRUE(game.IsEndGame());

    bool reportedLost = false;
    // Added after the win, so it can be set off just by the direct request below.
    game.noMoreMovesEvent.Add([&] { reportedLost = true; });
    game.ShowNextBestMove();
    EXPECT_FALSE(reportedLost);
}

TEST(UISortBallGame, RestartingALevelDealsTheSameBoardAndHasItsHintsAtOnce) {
    LogCapture log;
    PlayDriver driver(0);
    ASSERT_TRUE(driver.WaitForHint());
    const std::string dealt = BoardString(driver.Game());
    // A copy, since the restart announces a hint again and the two are compared.
    const std::vector<IndexMove> hint = *driver.LastHint();
    const IndexMove m = HarmlessMove(driver.Game());
    driver.Game().MoveBall(m.fromTubeIndex, m.toTubeIndex);

    // Drops the first load's messages, so a "SOLVE START" found later could come just from the
    // restart.
    log.Clear();
    driver.Game().Restart();
    EXPECT_EQ(BoardString(driver.Game()), dealt);
    ASSERT_TRUE(driver.LastHint()) << "the kept cache answers during the load";
    EXPECT_EQ(*driver.LastHint(), hint);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "SOLVE START"));
}

// The level complete screen needs no hints, so a big level's tables do not wait for the next
// level to go; playing the same level again solves it again.
TEST(UISortBallGame, AWinLetsGoOfTheLevelsSolveAndPlayingItAgainSolvesItAgain) {
    LogCapture log;
    PlayDriver driver(0);
    UISortBallGame& game = driver.Game();
    ASSERT_TRUE(driver.PlayToTheWin());
    EXPECT_EQ(game.Solver(), nullptr);

    log.Clear();
    // With true the same level is dealt again: the index stays 0 instead of going to 1.
    game.NextLevel(true);
    EXPECT_EQ(game.CurrentLevelIndex(), 0);
    ASSERT_TRUE(driver.WaitForHint());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SOLVE START"));
    const IndexMove first = driver.LastHint()->front();
    EXPECT_TRUE(game.CanMove(first.fromTubeIndex, first.toTubeIndex));
}

TEST(UISortBallGame, LoadingAnotherLevelDropsTheRunningSolve) {
    LogCapture log;
    PlayDriver driver(0);
    UISortBallGame& game = driver.Game();
    // Lets level 0's first solve finish, so it counts as one of the three solve ends and one of
    // the two installed results below.
    ASSERT_TRUE(driver.WaitForHint());
    const int largest = SortBallGameLevelGenerator::Instance().Count() - 1;  // a long solve
    game.LoadLevel(largest);
    game.LoadLevel(0);  // back long before that solve could end
    ASSERT_TRUE(driver.WaitForHint());
    // The large level's solve ends too, cancelled; its result must not land on level 0.
    ASSERT_TRUE(driver.Runner().StepUntil(
        [&] {
            int ends = 0;
            // rfind from position 0 is a prefix test, and each match adds 1. Three are due: level
            // 0, the large level, and level 0 again.
            for (const LogEntry& e : log.Entries()) ends += e.text.rfind("SOLVE END: ", 0) == 0;
            return ends >= 3;
        },
        3000));
    // Two more frames give a late result the chance to be installed before the count is taken.
    driver.Step(2);
    int installed = 0;
    for (const LogEntry& e : log.Entries()) installed += e.text == "resolvido";
    EXPECT_EQ(installed, 2) << "level 0 twice (a new index drops the cache), the large level never";
    const IndexMove first = driver.LastHint()->front();
    EXPECT_TRUE(game.CanMove(first.fromTubeIndex, first.toTubeIndex));
}

TEST(UISortBallGame, LeavesTheAdvertsToTheSceneThatGaveItsOwn) {
    PlayDriver driver(0);
    driver.Step();
    const auto all = engine::Objects::FindObjectsOfType<Ads>();
    // Must hold before front() is used; a second Ads object would mean that the controller had
    // added one beside the scene's.
    ASSERT_EQ(all.size(), 1u) << "the controller made no advert access of its own";
    EXPECT_EQ(all.front()->GetGameObject().Name(), "Ads");
    EXPECT_EQ(Ads::Instance(), all.front());
    // The cast gives null for a provider of any other type.
    EXPECT_NE(std::dynamic_pointer_cast<LocalAdSdk>(all.front()->sdk), nullptr)
        << "the driver's provider";
}

TEST(UISortBallGame, TwoGamesInARowShareNothingAndTheSecondGetsItsHintsToo) {
    std::size_t cameras = 0;
    {
        // The inner scope ends the first game before the second is built, while the solve started
        // by its last LoadLevel may still be running.
        PlayDriver first(0);
        cameras = engine::Camera::All().size();
        ASSERT_TRUE(first.WaitForHint());
        first.Game().LoadLevel(SortBallGameLevelGenerator::Instance().Count() -
                               1);  // still solving at the end
    }
    PlayDriver second(0);
    // Cameras left over from the first scene would raise this count above the one taken while that
    // scene stood alone.
    EXPECT_EQ(engine::Camera::All().size(), cameras) << "only this scene's cameras";
    EXPECT_EQ(engine::Objects::FindObjectsOfType<UISortBallGame>().size(), 1u);
    ASSERT_TRUE(second.WaitForHint());
    for (const auto id : second.HintThreads()) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
