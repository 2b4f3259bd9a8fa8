// The HUD in the real main scene: the move counter, the level number, the stars and the notice.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/SortBallGameLevelGenerator.h"
#include "engine/objects/Objects.h"
#include "engine/ui/CanvasGroup.h"
#include "play/HUD.h"
#include "play/UISortBallGame.h"
#include "tests/play/PlayDriver.h"

namespace {

// Needs a PlayDriver made before it, which brings up the main scene. Throwing ends the test with a
// clear message instead of a null dereference.
HUD& FindHud() {
    HUD* hud = engine::Objects::FindObjectOfType<HUD>();
    if (!hud) throw std::runtime_error("the main scene has no HUD");
    return *hud;
}

// Counts stars that are switched on, filled or not; FilledStars looks at the sprite alone, so the
// two together tell the whole state.
int ShownStars(const HUD& hud) {
    int shown = 0;
    for (const auto& star : hud.stars) shown += star->GetGameObject().ActiveSelf() ? 1 : 0;
    return shown;
}

int FilledStars(const HUD& hud) {
    int filled = 0;
    for (const auto& star : hud.stars) filled += star->sprite == hud.starFilled ? 1 : 0;
    return filled;
}

TEST(HUD, TheMoveCounterShowsMovesAgainstTheBestAndGoesDownOnAnUndo) {
    PlayDriver driver(0);
    HUD& hud = FindHud();
    const int best = SortBallGameLevelGenerator::Instance().Level(0).bestMoveCount;
    EXPECT_EQ(hud.movesText->Text(), "0/" + std::to_string(best));
    // The 9 is not this level's best, so the text must come from the event's arguments.
    driver.Game().moveCountEvent.Invoke(0, 9);
    EXPECT_EQ(hud.movesText->Text(), "0/9");

    ASSERT_TRUE(driver.WaitForHint());
    const IndexMove m = driver.LastHint()->front();
    // The hint's first move is a legal one in this position. Tapping its source and then its
    // destination plays it.
    driver.Tap(m.fromTubeIndex);
    driver.Tap(m.toTubeIndex);
    EXPECT_EQ(hud.movesText->Text(), "1/" + std::to_string(best));
    // The counter has already risen with the second tap; the undo waits until the move has come to
    // rest.
    ASSERT_TRUE(driver.Settle());
    driver.Game().Undo();
    EXPECT_EQ(hud.movesText->Text(), "0/" + std::to_string(best));
}

TEST(HUD, TheLevelNumberShowsLargeThenSmallAndANewLevelShowsNoStars) {
    PlayDriver driver(4);
    HUD& hud = FindHud();
    EXPECT_TRUE(hud.bigLevelText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hud.smallLevelText->GetGameObject().ActiveSelf());
    // Long enough for the large number to finish and hand over to the small one.
    driver.StepSeconds(1.5);
    EXPECT_FALSE(hud.bigLevelText->GetGameObject().ActiveSelf());
    ASSERT_TRUE(hud.smallLevelText->GetGameObject().ActiveSelf());
    EXPECT_EQ(hud.smallLevelText->LastText(), "Nível {0}");
    // Level indexes start at 0 and the shown number at 1, so index 4 reads 5. The text keeps its
    // placeholder and the number travels as an argument.
    EXPECT_EQ(hud.smallLevelText->LastArgs(), TRArgs(std::vector<TRValue>{std::int64_t{5}}));
    EXPECT_EQ(ShownStars(hud), 0);
}

TEST(HUD, ALevelFinishedWithinItsBestMoveCountShowsThreeFilledStars) {
    const int best = SortBallGameLevelGenerator::Instance().Level(2).bestMoveCount;
    // The saved results are put in before the game starts, and the stars are worked out from them.
    PlayDriver driver(2, PlayDriver::FRAME, [best](GameSave::Data& data) {
        data.levelCompletedInfo[2].numberOfMoves = best;
        data.levelCompletedInfo[3].numberOfMoves = best * 2;  // slow: one star
    });
    HUD& hud = FindHud();
    EXPECT_EQ(ShownStars(hud), 0) << "not before the level number has played";
    driver.StepSeconds(1.5);
    EXPECT_EQ(ShownStars(hud), 3);
    EXPECT_EQ(FilledStars(hud), 3);

    driver.Game().LoadLevel(3);
    EXPECT_EQ(ShownStars(hud), 0) << "a new level hides the stars at once";
    driver.StepSeconds(1.5);
    // Three stars always appear for a finished level; the score decides how many are filled.
    EXPECT_EQ(ShownStars(hud), 3);
    EXPECT_EQ(FilledStars(hud), 1);
}

TEST(HUD, AStarScoreAboveTwoIsRefused) {
    PlayDriver driver(0);
    HUD& hud = FindHud();
    try {
        // Scores count from 0, so 2 already fills all three stars and 3 would need a fourth.
        hud.SetStarScore(3);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Star score should be <= 2");
    }
    // The HUD still works after the refusal: score 0 fills one star.
    hud.SetStarScore(0);
    EXPECT_EQ(FilledStars(hud), 1);
}

TEST(HUD, TheNoMoreMovesNoticeShowsWithoutASolutionAndGoesWhenThereIsOneAgain) {
    PlayDriver driver(0);
    HUD& hud = FindHud();
    const auto* notice = hud.noMoreMovesAnim->GetComponent<engine::ui::CanvasGroup>();
    ASSERT_TRUE(driver.WaitForHint());
    EXPECT_EQ(notice->alpha, 0.0f);

    // Raised by hand, because the hint above shows that this position does have a solution.
    driver.Game().noMoreMovesEvent.Invoke();
    driver.StepSeconds(0.5);
    EXPECT_TRUE(hud.NoMoreMovesShown());
    EXPECT_EQ(notice->alpha, 1.0f);

    driver.Game().ShowNextBestMove();  // the position has a solution
    // Here the notice fades, so the half second is needed before its alpha is 0.
    driver.StepSeconds(0.5);
    EXPECT_FALSE(hud.NoMoreMovesShown());
    EXPECT_EQ(notice->alpha, 0.0f);

    driver.Game().noMoreMovesEvent.Invoke();
    driver.StepSeconds(0.5);
    // No frame is stepped between the restart and the checks, so the notice has to vanish without
    // its fade.
    driver.Game().Restart();
    EXPECT_FALSE(hud.NoMoreMovesShown()) << "a level load takes the notice away at once";
    EXPECT_EQ(notice->alpha, 0.0f);
}

}  // namespace
