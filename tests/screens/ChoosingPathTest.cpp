// Through the pointer only: win level 3, double its coins by video, buy a skin, replay level 1.
#include <gtest/gtest.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/platform/Services.h"
#include "engine/ui/Button.h"
#include "menus/BallSkinSelect.h"
#include "menus/LevelSelect.h"
#include "menus/MainMenu.h"
#include "menus/MenuScreen.h"
#include "monetisation/LocalAdScreen.h"
#include "play/GameSave.h"
#include "play/UIBall.h"
#include "play/UISortBallGame.h"
#include "play/UITopBar.h"
#include "play/UITube.h"
#include "screens/NextLevelScreen.h"
#include "screens/OnOffButton.h"
#include "tests/play/PlayDriver.h"

namespace {

constexpr int LEVEL_3 = 2;       // best 15: a first win at par pays 15 + 8
constexpr int START_COINS = 60;  // with the doubled 46, enough for the first skin

GameSave::Data Reread() {
    GameSave file(engine::Services::App().DataFolder());
    file.Load();
    return file.data;
}

// The child object of `root` with that name, at any depth.
engine::GameObject* Named(engine::GameObject& root, const std::string& name) {
    for (engine::GameObject* child : root.Children()) {
        if (child->Name() == name) return child;
        if (engine::GameObject* deeper = Named(*child, name)) return deeper;
    }
    return nullptr;
}

class ChoosingPath : public ::testing::Test {
protected:
    ChoosingPath()
        : driver(LEVEL_3, PlayDriver::FRAME,
                 [](GameSave::Data& data) { data.coins = START_COINS; }) {}

    void StepUntil(const std::function<bool()>& done, double seconds = 5.0) {
        ASSERT_TRUE(driver.Runner().StepUntil(done, static_cast<int>(seconds / PlayDriver::FRAME)));
    }
    void TapButton(engine::GameObject& menu, const std::string& name) {
        engine::GameObject* button = Named(menu, name);
        ASSERT_NE(button, nullptr) << name;
        driver.TapElement(*button);
    }
    bool BoardSkin(int color) {
        int seen = 0;
        for (const auto& tube : driver.Game().UiTubes())
            for (const auto& ball : tube->Balls())
                if (ball->ColorIndex() == color) {
                    if (!ball->UsesSkin()) return false;
                    ++seen;
                }
        return seen > 0;
    }

    PlayDriver driver;
};

TEST_F(ChoosingPath, WinDoubleBuyASkinSeeItAndReplayLevelOne) {
    UISortBallGame& game = driver.Game();
    auto* screen = engine::Objects::FindObjectOfType<NextLevelScreen>(true);
    ASSERT_NE(screen, nullptr);

    // Win level 3 along the hints, tapping the tubes.
    ASSERT_TRUE(driver.PlayToTheWin());
    StepUntil([&] { return screen->DisplayFinished(); }, 8.0);
    EXPECT_EQ(screen->WinCoin(), 23);

    // Double the coins with the local video: watch it to the end, then close it.
    OnOffButton& toggle = *screen->onOffButton;
    StepUntil([&] { return toggle.Interactable(); });
    driver.TapElement(toggle.GetGameObject());
    auto* ads = engine::Objects::FindObjectOfType<LocalAdScreen>(true);
    ASSERT_NE(ads, nullptr);
    StepUntil([&] { return ads->IsVideoShown(); });
    driver.StepSeconds(5.5);
    TapButton(ads->GetGameObject(), "Close");
    StepUntil([&] { return screen->coinText->Text() == "46"; });
    EXPECT_TRUE(toggle.State());

    // Next: the coins fly, the doubled award is credited and the next level loads.
    driver.TapElement(screen->nextButtonAnim->GetGameObject());
    StepUntil([&] { return game.CurrentLevelIndex() == LEVEL_3 + 1; });
    GameSave::Data saved = Reread();
    EXPECT_EQ(saved.coins, START_COINS + 46);
    EXPECT_EQ(saved.levelIndex, LEVEL_3 + 1);
    ASSERT_TRUE(saved.levelCompletedInfo.contains(LEVEL_3));
    EXPECT_EQ(saved.levelCompletedInfo.at(LEVEL_3).numberOfMoves, 15);
    ASSERT_TRUE(driver.Settle());

    // The pause menu, the main menu's ball skins button, the first skin bought.
    auto* bar = engine::Objects::FindObjectOfType<UITopBar>();
    ASSERT_NE(bar, nullptr);
    driver.TapElement(bar->menuButton->GetGameObject());
    auto* mainMenu = engine::Objects::FindObjectOfType<MainMenu>(true);
    ASSERT_NE(mainMenu, nullptr);
    StepUntil([&] { return mainMenu->IsFullyShown(); });
    auto* shop = engine::Objects::FindObjectOfType<BallSkinSelect>(true);
    ASSERT_NE(shop, nullptr);
    TapButton(mainMenu->GetGameObject(), "SkinSelect");
    StepUntil([&] { return shop->IsFullyShown(); });
    EXPECT_EQ(shop->CurrentPrice(), 100);
    driver.TapElement(shop->buyButton->GetGameObject());
    driver.Step(2);
    saved = Reread();
    EXPECT_EQ(saved.coins, START_COINS + 46 - 100);
    EXPECT_EQ(saved.unlockedBallSkins, (std::set<std::int32_t>{0}));
    EXPECT_EQ(saved.ballUseSkin, (std::set<std::int32_t>{0}));
    EXPECT_TRUE(BoardSkin(0)) << "the next level's red balls wear the skin";

    // Back to the main menu, level select, level 1.
    driver.TapElement(shop->backButton->GetGameObject());
    StepUntil([&] { return mainMenu->IsFullyShown(); });
    auto* levels = engine::Objects::FindObjectOfType<LevelSelect>(true);
    ASSERT_NE(levels, nullptr);
    TapButton(mainMenu->GetGameObject(), "LevelSelect");
    StepUntil([&] { return levels->IsFullyShown(); });
    EXPECT_EQ(levels->CurrentPage(), 0);
    driver.TapElement(levels->items[0]->GetGameObject());
    driver.Step(2);
    EXPECT_EQ(game.CurrentLevelIndex(), 0);
    EXPECT_FALSE(engine::Objects::FindObjectOfType<MenuScreen>(true)->IsShow())
        << "the load closes the pause menu";
    saved = Reread();
    EXPECT_EQ(saved.levelIndex, LEVEL_3 + 1)
        << "replaying an earlier level unlocks nothing and loses nothing";
    EXPECT_EQ(saved.coins, START_COINS + 46 - 100);
    EXPECT_TRUE(BoardSkin(0));
}

}  // namespace
