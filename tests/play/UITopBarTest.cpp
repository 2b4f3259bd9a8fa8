// The top bar in the real main scene: the coin counter, the undo count, the back key, the bar after
// a win.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/objects/Objects.h"
#include "engine/routines/Forget.h"
#include "engine/ui/CanvasGroup.h"
#include "i18n/Translation.h"
#include "menus/MenuScreen.h"
#include "play/UISortBallGame.h"
#include "play/UITopBar.h"
#include "tests/play/PlayDriver.h"

namespace {

// Finds the top bar in the main scene that PlayDriver loads and checks it against the controller:
// labels are read as text, button state through CanvasGroup, and counting through the recorded
// tick sounds. Input comes as taps, as the back key or as direct calls on the game. The coin label
// runs behind the real total while it counts, so tests step time before reading a final value.
// FindBar throws when the scene has no bar, so a test never goes on with a null one.
UITopBar& FindBar() {
    UITopBar* bar = engine::Objects::FindObjectOfType<UITopBar>();
    if (!bar) throw std::runtime_error("the main scene has no top bar");
    return *bar;
}

// Counts by sound name over what the driver has recorded, so a test that wants one gain's ticks
// calls ClearSounds first.
long Ticks(const PlayDriver& driver) {
    const auto sounds = driver.Sounds();
    return std::count(sounds.begin(), sounds.end(), "Sfx/xylo_c5");
}

// Reads the group on the component's own object, so that object must have one. The bar has a group
// for all its buttons and the undo button has one of its own, and the two are checked separately.
bool Interactable(const engine::Component& c) {
    return c.GetComponent<engine::ui::CanvasGroup>()->interactable;
}

TEST(UITopBar, TheFirstCoinTotalShowsAtOnceAndAGainCountsUpWithATickPerNumber) {
    // The callback sets the coins in the save data the game starts from, so 30 is the first total
    // the bar receives.
    PlayDriver driver(0, PlayDriver::FRAME, [](GameSave::Data& data) { data.coins = 30; });
    UITopBar& bar = FindBar();
    EXPECT_EQ(bar.coinText->Text(), "30");
    driver.StepSeconds(1.5);
    EXPECT_EQ(Ticks(driver), 0) << "the same total again counts nothing";

    std::vector<std::string> shown;
    bar.coinText->TextChanged().Add([&shown](const std::string& text) { shown.push_back(text); });
    driver.ClearSounds();
    driver.Game().AddCoins(12);
    driver.StepSeconds(1.5);
    // A gain of 12 is shown in ten steps of 1.2 with the fraction dropped: 31.2 shows 31, 34.8
    // shows 34, then 36.0 shows 36. That is why 35 and 41 are missing, and why there are ten ticks
    // rather than twelve.
    const std::vector<std::string> expected = {"31", "32", "33", "34", "36",
                                               "37", "38", "39", "40", "42"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(Ticks(driver), 10);
}

TEST(UITopBar, ACountThatStartsDuringAnotherStartsFromTheShownNumberAndTheLastToEndStays) {
    PlayDriver driver(0, PlayDriver::FRAME, [](GameSave::Data& data) { data.coins = 100; });
    UITopBar& bar = FindBar();
    driver.Game().AddCoins(50);
    driver.StepSeconds(0.5);
    // Half a second in, the label is between the two totals, which proves that the next change
    // interrupts a running count.
    const int midway = std::stoi(bar.coinText->Text());
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 150);
    driver.Game().SubCoins(60);  // 90, counted down from where the first count stands
    // Long enough for both counts to end; a first count that had the last word would leave 150
    // here.
    driver.StepSeconds(2);
    EXPECT_EQ(bar.coinText->Text(), "90");
}

TEST(UITopBar, ALanguageChangeKeepsTheCoinAndUndoCounts) {
    PlayDriver driver(0, PlayDriver::FRAME, [](GameSave::Data& data) { data.coins = 30; });
    UITopBar& bar = FindBar();
    ASSERT_TRUE(driver.PlayHintedMove());
    // Uses up one undo, so the label differs from its starting value and a reset by the language
    // change would show.
    driver.Game().Undo();
    const std::string undo = std::to_string(UISortBallGame::MAX_UNDO - 1);
    ASSERT_EQ(bar.undoText->Text(), undo);
    for (const char* code : {"es", "en", "pt-BR"}) {
        ASSERT_TRUE(Translation::SetLanguage(code));
        driver.Step();
        EXPECT_EQ(bar.coinText->Text(), "30") << code;
        EXPECT_EQ(bar.undoText->Text(), undo) << code;
    }
}

TEST(UITopBar, TheUndoCountAndButtonFollowTheController) {
    PlayDriver driver(0);
    UITopBar& bar = FindBar();
    EXPECT_EQ(bar.undoText->Text(), std::to_string(UISortBallGame::MAX_UNDO));
    EXPECT_FALSE(Interactable(*bar.undoButton)) << "nothing to undo yet";
    ASSERT_TRUE(driver.PlayHintedMove());
    EXPECT_TRUE(Interactable(*bar.undoButton));
    driver.TapElement(bar.undoButton->GetGameObject());
    EXPECT_EQ(driver.Game().CurrentNumberOfMoves(), 0);
    EXPECT_EQ(bar.undoText->Text(), std::to_string(UISortBallGame::MAX_UNDO - 1));
    // Undos are left but there is no move to take back, so the button needs both.
    EXPECT_FALSE(Interactable(*bar.undoButton));
}

TEST(UITopBar, TheBackKeyUndoesOnlyWhileThePauseMenuIsClosedAndUndoIsAvailable) {
    PlayDriver driver(0);
    UITopBar& bar = FindBar();
    UISortBallGame& game = driver.Game();

    driver.Runner().PressKey(engine::Key::Escape);  // nothing to undo: nothing happens
    EXPECT_EQ(game.CurrentNumberOfMoves(), 0);

    // Two moves, one for each press that is expected to undo; the press under the open menu must
    // use neither.
    ASSERT_TRUE(driver.PlayHintedMove());
    ASSERT_TRUE(driver.PlayHintedMove());
    driver.Runner().PressKey(engine::Key::Escape);
    EXPECT_EQ(game.CurrentNumberOfMoves(), 1) << "closed menu: the back key undoes";

    bar.OnMenuPressed();
    driver.StepSeconds(0.6);
    ASSERT_TRUE(bar.menuScreen->IsShow());
    driver.Runner().PressKey(engine::Key::Escape);
    EXPECT_EQ(game.CurrentNumberOfMoves(), 1) << "open menu: the back key is the menu's";
    driver.StepSeconds(0.3);
    EXPECT_TRUE(bar.menuScreen->IsShow()) << "the pause menu fades out over half a second";
    // 0.6 s in total, just past the half-second fade.
    driver.StepSeconds(0.3);
    EXPECT_FALSE(bar.menuScreen->IsShow());
    driver.Runner().PressKey(engine::Key::Escape);
    EXPECT_EQ(game.CurrentNumberOfMoves(), 0) << "closed again: the back key undoes";
}

TEST(UITopBar, NoButtonOfTheBarWorksFromTheWinningMoveToTheNextLevel) {
    PlayDriver driver(0);
    UITopBar& bar = FindBar();
    UISortBallGame& game = driver.Game();
    ASSERT_TRUE(driver.PlayToTheWin());
    // The bar's own group is off, which blocks all its buttons together.
    EXPECT_FALSE(Interactable(bar));

    const int moves = game.CurrentNumberOfMoves();
    driver.TapElement(bar.restartButton->GetGameObject());
    driver.TapElement(bar.menuButton->GetGameObject());
    // Time for a tap that got through to take effect: a restart would have set the move count to
    // 0, and the menu would be showing.
    driver.Step(30);
    EXPECT_EQ(game.CurrentLevelIndex(), 0);
    EXPECT_EQ(game.CurrentNumberOfMoves(), moves);
    EXPECT_FALSE(bar.menuScreen->IsShow());

    game.NextLevel(false);  // as the level complete screen's Next does
    EXPECT_EQ(game.CurrentLevelIndex(), 1);
    EXPECT_TRUE(Interactable(bar));
}

TEST(UITopBar, TheRestartButtonLoadsTheLevelAgain) {
    // A level other than the first, so a restart that fell back to level 0 would be noticed.
    PlayDriver driver(3);
    UITopBar& bar = FindBar();
    // Without a move first, the zero count below would hold even if the button did nothing.
    ASSERT_TRUE(driver.PlayHintedMove());
    driver.TapElement(bar.restartButton->GetGameObject());
    EXPECT_EQ(driver.Game().CurrentLevelIndex(), 3);
    EXPECT_EQ(driver.Game().CurrentNumberOfMoves(), 0);
}

}  // namespace
