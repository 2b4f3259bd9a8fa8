// Level select over the real main scene: pages, locks, stars, arrows, home and the level it loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/routines/Forget.h"
#include "menus/LevelSelect.h"
#include "play/GameSave.h"
#include "play/UISortBallGame.h"
#include "scenes/LevelSelectBuilder.h"
#include "tests/menus/MenuHarness.h"

namespace {

// Checks the level select by filling the save, opening the menu and reading its items back. The
// constructor starts the game through the driver and builds the menu on its own canvas, but leaves
// it closed, so a test can still change the save before Open makes the menu show it. Calls that
// start a fade are not waited for; they progress only while the driver steps, so each such check
// needs enough stepped time first.
class LevelSelectTest : public ::testing::Test {
protected:
    explicit LevelSelectTest(int levelIndex = 0) : driver(levelIndex) {
        menu = BuildOnCanvas<LevelSelect>(
            [](engine::GameObject* canvas) { return LevelSelectBuilder::BuildMenu(canvas); });
        item0Texts.clear();
        // Records each new text of the first item. A page change rewrites that text, so the list
        // tells how many refreshes ran and which pages they showed.
        menu->items[0]->levelText->TextChanged().Add(
            [this](const std::string& t) { item0Texts.push_back(t); });
    }

    // Half a second is stepped so that the fade in is over before a test reads the items. Save
    // data has to be set before this call.
    void Open() {
        engine::Forget(menu->Show(nullptr, false));
        driver.StepSeconds(0.5);
    }
    // Uses at(), so an index past the page throws instead of reading outside the list.
    LevelSelectItem& Item(int i) { return *menu->items.at(i); }
    // A star counts only if it has the filled sprite and its own object is active; a filled star
    // that is switched off adds nothing.
    static int Lit(const LevelSelectItem& item) {
        int lit = 0;
        for (const auto& star : item.stars)
            lit += star->sprite == item.filledStar && star->GetGameObject().ActiveSelf();
        return lit;
    }
    static bool Green(LevelSelectItem& item) {
        return item.GetComponent<engine::ui::Image>()->color == engine::Color{0, 1, 0, 1};
    }
    static bool Clickable(LevelSelectItem& item) {
        return item.GetComponent<engine::ui::Button>()->interactable;
    }
    static float Alpha(LevelSelectItem& item) {
        return item.GetComponent<engine::ui::CanvasGroup>()->alpha;
    }

    // How often the clip played since the sounds were last cleared (the pet may talk meanwhile).
    int Clicks(const std::string& clip) const {
        // Kept in one local so that begin and end belong to the same list.
        const auto sounds = driver.Sounds();
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), "Sfx/" + clip));
    }

    // Constructed before the constructor body runs, so the scene is there when the menu is built
    // on top of it.
    PlayDriver driver;
    LevelSelect* menu = nullptr;
    std::vector<std::string> item0Texts;
};

TEST_F(LevelSelectTest, ANewGameShowsLevelOneGreenAndTheRestPadlocked) {
    Open();
    ASSERT_TRUE(menu->IsShow());
    EXPECT_EQ(menu->CurrentPage(), 0);
    EXPECT_EQ(Item(0).levelText->Text(), "1");
    EXPECT_TRUE(Green(Item(0)));
    EXPECT_TRUE(Clickable(Item(0)));
    EXPECT_FALSE(Item(0).padlock->GetGameObject().ActiveSelf());
    // Starts at 1 because item 0, the next level to play, is the open one.
    for (int i = 1; i < LevelSelect::ITEMS_PER_PAGE; ++i) {
        EXPECT_EQ(Item(i).levelText->Text(), std::to_string(i + 1));
        EXPECT_TRUE(Item(i).Locked()) << i;
        EXPECT_TRUE(Item(i).padlock->GetGameObject().ActiveSelf()) << i;
        // Looking at the first star is enough to see that a padlocked item shows no lit row.
        EXPECT_FALSE(Item(i).stars[0]->GetGameObject().ActiveSelf()) << i;
        EXPECT_FALSE(Clickable(Item(i))) << i;
        EXPECT_FALSE(Green(Item(i))) << i;
        EXPECT_FLOAT_EQ(Alpha(Item(i)), 1.0f);
    }
    EXPECT_FALSE(menu->leftButton->interactable);
    EXPECT_TRUE(menu->rightButton->interactable);
}

TEST_F(LevelSelectTest, StarsComeFromTheRecordAgainstTheBestMoveCount) {
    auto& data = GameSave::Instance().data;
    // The index counts from zero: 3 means levels 1 to 3 are done and level 4 is next.
    data.levelIndex = 3;
    data.levelCompletedInfo[0] = {5};   // best 5: at par, three stars
    // The limit for two stars is one and a half times the best count: a best of 6 gives 9, a best
    // of 15 gives 22.5.
    data.levelCompletedInfo[1] = {8};   // best 6: below 9, two stars
    data.levelCompletedInfo[2] = {30};  // best 15: not below 22.5, one star
    Open();
    EXPECT_EQ(Lit(Item(0)), 3);
    EXPECT_EQ(Lit(Item(1)), 2);
    EXPECT_EQ(Lit(Item(2)), 1);
    EXPECT_FALSE(Item(3).stars[0]->GetGameObject().ActiveSelf()) << "level 4 is not done yet";
    EXPECT_TRUE(Green(Item(3)));
    EXPECT_FALSE(Green(Item(2)));
}

TEST_F(LevelSelectTest, AStarScoreAboveTwoIsRefused) {
    // An item can light three stars, yet 3 is already out of range as a score; it ends in an
    // exception and is not clamped.
    EXPECT_THROW(Item(0).SetStarScore(3), std::invalid_argument);
}

TEST_F(LevelSelectTest, TheHighestUnlockedLevelThirtyOpensOnPageTwo) {
    // A page holds 25 levels, so index 30 falls on page 30 / 25 = 1, at item 30 - 25 = 5, which is
    // labelled 31.
    GameSave::Instance().data.levelIndex = 30;
    Open();
    EXPECT_EQ(menu->CurrentPage(), 1);
    EXPECT_EQ(Item(5).levelText->Text(), "31");
    EXPECT_TRUE(Green(Item(5)));
    EXPECT_FALSE(Item(5).Locked());
    EXPECT_FALSE(Item(4).Locked());
    EXPECT_TRUE(Item(6).Locked()) << "level 32 is padlocked";
    EXPECT_TRUE(menu->leftButton->interactable);
}

TEST_F(LevelSelectTest, TwoQuickPressesOnTheRightArrowMoveTwoPagesWithOneRefresh) {
    // Index 60 opens on page 60 / 25 = 2, which leaves room for two steps to the right.
    GameSave::Instance().data.levelIndex = 60;
    menu->items[0]->levelText->SetText("");
    Open();
    ASSERT_EQ(menu->CurrentPage(), 2);
    // Drops the texts written while opening, so that only those of the two presses remain.
    item0Texts.clear();
    driver.ClearSounds();
    engine::Forget(menu->OnRightButton());
    driver.Step(2);
    engine::Forget(menu->OnRightButton());  // still fading out: joins the same change
    driver.StepSeconds(1.0);
    EXPECT_EQ(menu->CurrentPage(), 4);
    // Page 4 begins at 4 * 25 + 1 = 101. Had each press refreshed the page by itself, "76" would
    // stand before it.
    EXPECT_EQ(item0Texts, std::vector<std::string>{"101"});
    EXPECT_EQ(Clicks("click"), 2);
}

TEST_F(LevelSelectTest, APressDuringTheFadeInOnlyClicks) {
    Open();
    engine::Forget(menu->OnRightButton());
    // The fade out (0.15 s) is over, the fade in is under way.
    driver.StepSeconds(0.2);
    // Refreshing covers the fade in as well as the fade out, but only a press during the fade out
    // can still change the target page.
    ASSERT_TRUE(menu->Refreshing());
    driver.ClearSounds();
    engine::Forget(menu->OnRightButton());
    driver.StepSeconds(1.0);
    // The first press moved from page 0 to 1 and the second was dropped, so the first item reads
    // 25 + 1 = 26.
    EXPECT_EQ(menu->CurrentPage(), 1);
    EXPECT_EQ(Item(0).levelText->Text(), "26");
    EXPECT_EQ(Clicks("click"), 1);
}

TEST_F(LevelSelectTest, TheArrowsStopAtTheEndsAndHomeReturnsToTheNextLevelsPage) {
    Open();
    engine::Forget(menu->OnLeftButton());
    driver.StepSeconds(0.5);
    EXPECT_EQ(menu->CurrentPage(), 0);
    driver.ClearSounds();
    engine::Forget(menu->OnHomeButton());
    driver.StepSeconds(0.5);
    EXPECT_EQ(Clicks("click"), 1) << "home on the home page only clicks";
    EXPECT_FALSE(menu->Refreshing());
    // Unlike two quick presses, these are half a second apart, so each change ends before the next
    // begins: page 0, 1, then 2.
    engine::Forget(menu->OnRightButton());
    driver.StepSeconds(0.5);
    engine::Forget(menu->OnRightButton());
    driver.StepSeconds(0.5);
    ASSERT_EQ(menu->CurrentPage(), 2);
    engine::Forget(menu->OnHomeButton());
    driver.StepSeconds(0.5);
    EXPECT_EQ(menu->CurrentPage(), 0);
    EXPECT_TRUE(Green(Item(0)));
}

TEST_F(LevelSelectTest, AnUnlockedLevelLoadsWhenTouchedAndALockedOneDoesNot) {
    // Items 0 to 2 can be played; item 4, tapped first, lies beyond them.
    GameSave::Instance().data.levelIndex = 2;
    Open();
    // No level has index -1, so the value stands for "nothing loaded yet".
    int loaded = -1;
    driver.Game().levelLoadEvent.Add([&](int level) { loaded = level; });
    driver.TapElement(Item(4).GetGameObject());
    driver.Step(2);
    EXPECT_EQ(loaded, -1) << "level 5 is padlocked";
    driver.TapElement(Item(1).GetGameObject());
    driver.Step(2);
    // The event carries the index from zero, so the item labelled 2 loads level 1.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(driver.Game().CurrentLevelIndex(), 1);
}

TEST_F(LevelSelectTest, TheBackButtonHidesTheMenuWithAClick) {
    Open();
    driver.ClearSounds();
    // Goes through the pointer, which also proves that the button is wired to the menu.
    driver.TapElement(menu->backButton->GetGameObject());
    driver.StepSeconds(0.5);
    EXPECT_FALSE(menu->IsShow());
    EXPECT_EQ(Clicks("click"), 1);
}

}  // namespace
