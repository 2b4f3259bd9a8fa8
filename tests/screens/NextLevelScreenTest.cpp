// The level complete screen on the real main scene: award, count, stars, video, Next and Retry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/platform/Services.h"
#include "engine/routines/Forget.h"
#include "monetisation/LocalAdScreen.h"
#include "play/GameSave.h"
#include "play/UISortBallGame.h"
#include "screens/Coin.h"
#include "screens/NextLevelScreen.h"
#include "screens/OnOffButton.h"
#include "tests/play/PlayDriver.h"

namespace {

// From the landing of the winning ball: the delay, the buttons' entry, a full count, the stars.
constexpr double UNTIL_IDLE = 2.0 + 0.4 + 1.0 + 0.1 + 1.0 + 0.3;
// Just past the two-second delay, when the screen is up but its buttons are still sliding in for
// 0.4 s. Tests add the later stages to this to stop at a chosen moment.
constexpr double UNTIL_SHOWN = 2.0 + 0.05;

// Plays a level on the real scene through the driver, then reads the screen, the sounds played and
// the save. Tests call Win first and step on from there, so their times count from the win.
class CompleteScreen : public ::testing::Test {
protected:
    explicit CompleteScreen(int level = 0) : driver(level) {
        // The screen is inactive until a level is won, so the search has to include inactive
        // objects.
        screen = engine::Objects::FindObjectOfType<NextLevelScreen>(true);
        // The listener is added once the driver is built, so loads made while building it are not
        // counted.
        game().levelLoadEvent.Add([this](int) { ++loads; });
    }

    UISortBallGame& game() { return driver.Game(); }

    // Plays the level to the win along the hints; `overPar` first moves a ball into one empty
    // tube and on into the other, which costs at least one move more than the best.
    void Win(bool overPar = false) {
        if (overPar) {
            ASSERT_TRUE(driver.WaitForHint());
            std::vector<int> empty;
            const auto tubes = game().Tubes();
            for (int i = 0; i < static_cast<int>(tubes.size()); ++i)
                if (tubes[i].Balls().empty()) empty.push_back(i);
            ASSERT_GE(empty.size(), 2u);
            // Picks the lowest tube that is not one of the two empty ones, whose indexes are in
            // ascending order. Empty tubes 0 and 1 give 2, 0 and 3 give 1, and 2 and 3 give 0.
            const int from = empty[0] == 0 ? (empty[1] == 1 ? 2 : 1) : 0;
            Move(from, empty[0]);
            Move(empty[0], empty[1]);
        }
        ASSERT_TRUE(driver.PlayToTheWin());
        // Loads and sounds from playing the level are dropped, so the tests count only what
        // follows the win.
        loads = 0;
        driver.ClearSounds();
    }

    // Straight through the controller: on this tutorial level the pet's tap gate allows only the
    // hint.
    void Move(int from, int to) {
        game().MoveBall(from, to);
        // The ball has to come to rest before the next move takes it on from its new tube.
        ASSERT_TRUE(driver.Settle());
    }

    bool Shown() const { return screen->GetGameObject().ActiveInHierarchy(); }
    engine::GameObject& NextButton() { return screen->nextButtonAnim->GetGameObject(); }
    engine::GameObject& RetryButton() { return screen->retryButtonAnim->GetGameObject(); }
    std::string Label() const { return screen->coinText->Text(); }
    // Takes the bare clip name and adds the folder, then counts exact matches since the sounds
    // were last cleared.
    int Count(const std::string& clip) const {
        const auto sounds = driver.Sounds();
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), "Sfx/" + clip));
    }
    int LitStars() const {
        int lit = 0;
        // A star counts as lit when it shows the filled sprite, so this reads what is displayed
        // and not a stored score.
        for (const auto& star : screen->stars) lit += star->sprite == screen->filledStar ? 1 : 0;
        return lit;
    }
    static int FlyingCoins() {
        int n = 0;
        for (Coin* c : engine::Objects::FindObjectsOfType<Coin>())
            n += c->GetGameObject().Name() != "Coin" ? 1 : 0;
        return n;
    }
    // Loads a separate GameSave from the data folder, so the result is what reached the disk and
    // not what the running game holds in memory.
    static GameSave::Data Reread() {
        GameSave file(engine::Services::App().DataFolder());
        file.Load();
        return file.data;
    }

    PlayDriver driver;
    NextLevelScreen* screen = nullptr;
    int loads = 0;
};

TEST_F(CompleteScreen, AFirstWinAtParPaysBestPlusHalfCountsUpAndLightsThreeStars) {
    Win();
    driver.StepSeconds(1.9);
    EXPECT_FALSE(Shown()) << "the screen waits two seconds after the win";
    // The steps add up to UNTIL_IDLE, 4.8 s after the win, when the count and all three stars are
    // done.
    driver.StepSeconds(UNTIL_IDLE - 1.9);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(screen->WinCoin(), 7);  // best 5, + round(2.5) = 2
    EXPECT_EQ(Label(), "7");
    // The count plays one sound for each coin, so an award of 7 is heard seven times.
    EXPECT_EQ(Count("coin_collect"), 7);
    EXPECT_EQ(Count("win"), 1);
    EXPECT_EQ(LitStars(), 3);
    EXPECT_EQ(Count("star"), 3);
    EXPECT_FALSE(RetryButton().ActiveSelf()) << "no Retry at par";
    EXPECT_EQ(loads, 0) << "the screen waits for the player";
}

TEST_F(CompleteScreen, NextThrowsTheCoinsCreditsTheWholeAwardAndLoadsTheNextLevel) {
    Win();
    driver.StepSeconds(UNTIL_IDLE);
    driver.TapElement(NextButton());
    driver.StepSeconds(0.5);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(FlyingCoins(), 7);
    EXPECT_EQ(game().Coins(), 0) << "credited once the coins have flown";
    // With the half second above this makes 2.1 s since the tap, enough for the flight, the credit
    // and the load.
    driver.StepSeconds(1.6);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(game().CurrentLevelIndex(), 1);
    EXPECT_EQ(game().Coins(), 7);
    const GameSave::Data saved = Reread();
    EXPECT_EQ(saved.coins, 7);
    EXPECT_EQ(saved.levelIndex, 1);
    ASSERT_TRUE(saved.levelCompletedInfo.contains(0));
    EXPECT_EQ(saved.levelCompletedInfo.at(0).numberOfMoves, 5);
    driver.StepSeconds(1.0);
    EXPECT_EQ(FlyingCoins(), 0) << "every coin has landed and gone";
}

TEST_F(CompleteScreen, AReplayOfAPerfectLevelEarnsNothingAndSkipsTheCount) {
    // The record must be in place before the win, as the award depends on it. It equals the best
    // count of 5, so this win is neither a first one nor an improvement.
    GameSave::Instance().data.levelCompletedInfo[0] = {5};
    Win();
    driver.StepSeconds(UNTIL_SHOWN + 0.5);
    EXPECT_FALSE(screen->onOffButton->Interactable()) << "nothing to double";
    driver.StepSeconds(UNTIL_IDLE);
    EXPECT_EQ(screen->WinCoin(), 0);
    EXPECT_EQ(Label(), "0");
    EXPECT_EQ(Count("coin_collect"), 0);
    EXPECT_FALSE(screen->onOffButton->State());
    EXPECT_EQ(LitStars(), 3);
    driver.TapElement(NextButton());
    driver.StepSeconds(0.5);
    EXPECT_EQ(FlyingCoins(), 0);
    EXPECT_EQ(loads, 1) << "with nothing to throw the level changes at once";
}

TEST_F(CompleteScreen, AReplayImprovingToParEarnsHalfTheBest) {
    // Eight moves is over the best of 5, so reaching par now earns only the bonus, round(2.5) = 2,
    // without the 5 paid for a first win.
    GameSave::Instance().data.levelCompletedInfo[0] = {8};
    Win();
    driver.StepSeconds(UNTIL_IDLE);
    EXPECT_EQ(screen->WinCoin(), 2);
    EXPECT_EQ(Label(), "2");
}

TEST_F(CompleteScreen, AWinOverParOffersRetryWhichReplaysTheLevelAndKeepsTheRecord) {
    Win(true);
    // Kept now, because Retry loads the level again before the saved record is compared with it.
    const int moves = game().CurrentNumberOfMoves();
    ASSERT_GT(moves, 5);
    driver.StepSeconds(UNTIL_IDLE);
    EXPECT_TRUE(RetryButton().ActiveSelf());
    EXPECT_EQ(screen->WinCoin(), 5) << "a first win pays the best move count";
    // The star score starts at 0 and the first star is always lit, so the number of lit stars is
    // the score plus one.
    EXPECT_EQ(LitStars(), UISortBallGame::CalculateStarScore(moves, 5) + 1);
    driver.TapElement(RetryButton());
    driver.StepSeconds(2.0);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(game().CurrentLevelIndex(), 0);
    const GameSave::Data saved = Reread();
    EXPECT_EQ(saved.levelCompletedInfo.at(0).numberOfMoves, moves);
    EXPECT_EQ(saved.coins, 5);
    EXPECT_EQ(saved.levelIndex, 1) << "the next level is unlocked all the same";
}

TEST_F(CompleteScreen, NextDuringTheCountShowsTheFullAmountAfterOneMoreTick) {
    Win();
    driver.StepSeconds(UNTIL_SHOWN + 0.4 + 0.35);  // a few ticks into the count
    // The exact number depends on the tick, so the test only needs it to lie strictly between 0
    // and the full 7.
    const std::string partway = Label();
    ASSERT_NE(partway, "0");
    ASSERT_NE(partway, "7");
    const int ticks = Count("coin_collect");
    driver.TapElement(NextButton());
    // This step is too short to reach the next tick, so the label must not have moved. The 0.2 s
    // that follows goes past it.
    driver.StepSeconds(0.05);
    EXPECT_EQ(Label(), partway) << "the count stops at its next tick";
    driver.StepSeconds(0.2);
    EXPECT_EQ(Label(), "7");
    // The jump from the partial amount to 7 makes a single sound, however many coins were left to
    // count.
    EXPECT_EQ(Count("coin_collect"), ticks + 1);
    driver.StepSeconds(2.0);
    EXPECT_EQ(game().Coins(), 7);
}

TEST_F(CompleteScreen, NextDuringTheStarsLightsTheRestAtOnceWithOneSound) {
    Win();
    driver.StepSeconds(UNTIL_SHOWN + 0.4 + 1.0 + 0.1 + 0.05);  // the first star is lit
    ASSERT_EQ(LitStars(), 1);
    const int sounds = Count("star");
    driver.TapElement(NextButton());
    driver.StepSeconds(0.4);
    EXPECT_EQ(LitStars(), 3);
    // Two stars were still dark, yet lighting them together adds one sound and not two.
    EXPECT_EQ(Count("star"), sounds + 1);
}

TEST_F(CompleteScreen, AnAwardAboveTwentyThrowsTwentyCoinsAndCreditsItAll) {
    // This load replaces the fixture's level 0 and comes before Win, which resets the load
    // counter.
    driver.Game().LoadLevel(2);  // best 15: a first win at par pays 15 + 8
    Win();
    driver.StepSeconds(UNTIL_IDLE);
    ASSERT_EQ(screen->WinCoin(), 23);
    driver.TapElement(NextButton());
    driver.StepSeconds(0.5);
    // The limit applies only to the coins drawn. The award of 23 is still credited in full below.
    EXPECT_EQ(FlyingCoins(), NextLevelScreen::MAX_COIN_INSTANTIATE);
    driver.StepSeconds(1.6);
    EXPECT_EQ(game().Coins(), 23);
    EXPECT_EQ(Reread().coins, 23);
}

TEST_F(CompleteScreen, TheAwardAndTheLevelChangeRunOncePerDisplayHoweverTheButtonsArePressed) {
    // A win over par is needed here, since Retry is not offered at par.
    Win(true);
    // This is 2.15 s after the win, inside the 0.4 s in which the buttons enter.
    driver.StepSeconds(UNTIL_SHOWN + 0.1);
    driver.TapElement(NextButton());  // while the buttons slide in: ignored
    driver.StepSeconds(0.5);
    EXPECT_TRUE(Shown());
    driver.TapElement(NextButton());
    driver.TapElement(RetryButton());
    driver.Step(2);
    // Calling the handlers directly goes around the buttons, so the screen itself has to turn down
    // a second run. One call comes soon after the taps and the other a little later.
    engine::Forget(screen->OnRetry());
    driver.StepSeconds(0.1);
    engine::Forget(screen->OnNext());
    driver.StepSeconds(3.0);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(game().CurrentLevelIndex(), 1) << "Next was taken first";
    EXPECT_EQ(game().Coins(), 5);
    // Only the accepted press makes a sound. The early tap and the later ones are silent.
    EXPECT_EQ(Count("click"), 1);
}

TEST_F(CompleteScreen, ALevelLoadWithTheScreenUpPutsItAwayAndAwardsNothingMore) {
    Win();
    // This is 2.65 s after the win, about a quarter of a second into the count, so there is a
    // running display to interrupt.
    driver.StepSeconds(UNTIL_SHOWN + 0.6);
    ASSERT_TRUE(Shown());
    game().LoadLevel(3);
    EXPECT_FALSE(Shown());
    // Cleared after the load, so any coin or star sound heard from here on would come from a
    // display that kept running.
    driver.ClearSounds();
    driver.StepSeconds(4.0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Count("coin_collect") + Count("star"), 0) << "the display ended where it stood";
    // The win saved its coins when it happened (7 for this first, perfect win); the screen adds
    // none.
    EXPECT_EQ(game().Coins(), 7);
    EXPECT_EQ(game().CurrentLevelIndex(), 3);
}

TEST_F(CompleteScreen, ALevelLoadDuringTheDelayCancelsTheDisplay) {
    Win();
    // Halfway through the two-second delay. The 3 s stepped after the load go well past the moment
    // when the screen would have appeared.
    driver.StepSeconds(1.0);
    game().LoadLevel(4);
    driver.StepSeconds(3.0);
    EXPECT_FALSE(Shown());
}

TEST_F(CompleteScreen, AVideoClosedEarlyTurnsTheToggleBackAndTheNextVideoIsOffered) {
    Win();
    driver.StepSeconds(UNTIL_IDLE);
    OnOffButton& toggle = *screen->onOffButton;
    ASSERT_TRUE(toggle.Interactable()) << "a video was loaded meanwhile";
    driver.TapElement(toggle.GetGameObject());
    EXPECT_TRUE(toggle.State()) << "on while the video plays";
    auto* ads = engine::Objects::FindObjectOfType<LocalAdScreen>(true);
    ASSERT_NE(ads, nullptr);
    // The video is checked a couple of frames after the tap, not in the same instant.
    driver.Step(2);
    ASSERT_TRUE(ads->IsVideoShown());
    // One second is too short for the video to finish, so closing it now earns no reward. The test
    // of a full viewing waits 5.5 s.
    driver.StepSeconds(1.0);
    ads->CloseVideo();
    driver.Step(3);
    EXPECT_FALSE(toggle.State());
    driver.StepSeconds(3.0);
    EXPECT_TRUE(toggle.Interactable()) << "once another video has loaded";
    EXPECT_EQ(screen->WinCoin(), 7);
    EXPECT_EQ(Label(), "7");
}

TEST_F(CompleteScreen, AVideoWatchedToTheEndDoublesTheAwardOnceInRed) {
    Win();
    driver.StepSeconds(UNTIL_IDLE);
    OnOffButton& toggle = *screen->onOffButton;
    ASSERT_TRUE(toggle.Interactable());
    driver.TapElement(toggle.GetGameObject());
    driver.StepSeconds(5.5);
    auto* ads = engine::Objects::FindObjectOfType<LocalAdScreen>(true);
    ads->CloseVideo();
    // Leaves time for the label to move from 7 to the doubled 14 before it is read.
    driver.StepSeconds(1.5);
    EXPECT_TRUE(toggle.State());
    // The toggle stays on but can no longer be pressed, which keeps the award from being doubled
    // again.
    EXPECT_FALSE(toggle.Interactable());
    EXPECT_EQ(screen->WinCoin(), 14);
    EXPECT_EQ(Label(), "14");
    EXPECT_EQ(screen->coinText->color, (engine::Color{1, 0, 0, 1}));
    driver.TapElement(NextButton());
    driver.StepSeconds(2.0);
    EXPECT_EQ(game().Coins(), 14);
    // The doubled amount must also be in the file, not only in the running game.
    EXPECT_EQ(Reread().coins, 14);
}

}  // namespace
