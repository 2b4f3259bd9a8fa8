// The pause menu in the real main scene: opening on the main menu, its submenus, the back key,
// closes by the game.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/objects/Objects.h"
#include "engine/platform/RecordingLinkOpener.h"
#include "engine/platform/Services.h"
#include "engine/routines/Forget.h"
#include "menus/MainMenu.h"
#include "menus/MenuScreen.h"
#include "menus/SettingsMenu.h"
#include "play/GameSave.h"
#include "play/UISortBallGame.h"
#include "play/UITopBar.h"
#include "screens/OnOffButton.h"
#include "tests/play/PlayDriver.h"

namespace {

// Opens the pause menu of the running game and walks through its submenus, the back key and the
// ways the game closes it. The constructor finds the menus in the scene that the driver has loaded
// and keeps references to them. Tests begin with the pause menu closed; Open goes through the top
// bar, and OpenSettings then needs the main menu to be showing.
class PauseMenu : public ::testing::Test {
protected:
    PauseMenu()
        : bar(*engine::Objects::FindObjectOfType<UITopBar>()),
          screen(*bar.menuScreen),
          mainMenu(*engine::Objects::FindObjectOfType<MainMenu>(true)),
          settings(*engine::Objects::FindObjectOfType<SettingsMenu>(true)) {}

    // OnMenuPressed switches between open and closed, so this must be called only while the pause
    // menu is closed. A failure throws, because a fatal assertion in a helper would leave only the
    // helper and let the test go on.
    void Open() {
        bar.OnMenuPressed();
        driver.StepSeconds(0.6);
        if (!screen.IsFullyShown()) throw std::runtime_error("the pause menu did not open");
    }
    void OpenSettings() {
        engine::Forget(mainMenu.OnSettingsMenu());
        driver.StepSeconds(0.6);
        if (!settings.IsFullyShown()) throw std::runtime_error("the settings did not open");
    }

    // Must stay the first member: members are initialised in order of declaration, and the
    // references below are looked up in the scene it loads.
    PlayDriver driver{0};
    UITopBar& bar;
    MenuScreen& screen;
    MainMenu& mainMenu;
    SettingsMenu& settings;
};

TEST_F(PauseMenu, ItOpensOnTheMainMenuWhoseMenusAreItsChildren) {
    // The main menu, settings, level select and the two shops.
    ASSERT_EQ(screen.Children().size(), 5u);
    // The first child is the one the pause menu opens on.
    EXPECT_EQ(screen.Children()[0].Get(), &mainMenu);
    EXPECT_FALSE(screen.IsShow());
    Open();
    EXPECT_TRUE(mainMenu.IsFullyShown());
    EXPECT_FALSE(settings.IsShow());
}

TEST_F(PauseMenu, ASubmenuReplacesTheMainMenuAndTheBackKeyBringsItBack) {
    Open();
    OpenSettings();
    EXPECT_FALSE(mainMenu.IsShow());
    driver.ClearSounds();
    driver.Runner().PressKey(engine::Key::Escape);
    driver.StepSeconds(0.6);
    EXPECT_FALSE(settings.IsShow());
    EXPECT_TRUE(mainMenu.IsFullyShown());
    EXPECT_TRUE(screen.IsShow()) << "only the submenu closes";
    // The whole list is compared, so the back key must give exactly one click and no other sound.
    EXPECT_EQ(driver.Sounds(), std::vector<std::string>{"Sfx/click"});
}

TEST_F(PauseMenu, TheBackKeyInTheMainMenuClosesThePauseMenuWithHalfASecondsFade) {
    Open();
    driver.Runner().PressKey(engine::Key::Escape);
    // The fade lasts half a second: at 0.4 s the menu still counts as shown, at 0.6 s it is gone.
    driver.StepSeconds(0.4);
    EXPECT_TRUE(screen.IsShow());
    driver.StepSeconds(0.2);
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(driver.Game().CurrentNumberOfMoves(), 0);
}

TEST_F(PauseMenu, ReopeningAfterClosingOnASubmenuShowsTheMainMenu) {
    Open();
    OpenSettings();
    // The same button that opened the menu closes it, here with the settings still showing.
    bar.OnMenuPressed();  // closes the whole pause menu
    driver.StepSeconds(0.6);
    ASSERT_FALSE(screen.IsShow());
    Open();
    EXPECT_TRUE(mainMenu.IsFullyShown());
    EXPECT_FALSE(settings.IsShow());

    // The submenu's chain is set afresh when it opens again.
    OpenSettings();
    // Hiding the settings has to lead to the main menu again, even though the last round ended
    // without going back.
    engine::Forget(settings.Hide());
    driver.StepSeconds(0.6);
    EXPECT_TRUE(mainMenu.IsFullyShown());
}

TEST_F(PauseMenu, TheSettingsSwitchAndTheMKeySilenceTheWholeGameAndTheOpenSwitchFollowsTheKey) {
    // Each reading also checks that the saved choice and the sound manager agree.
    const auto soundOn = [] {
        EXPECT_EQ(GameSave::Instance().data.soundOn, AudioManager::Instance()->SoundOn());
        return AudioManager::Instance()->SoundOn();
    };
    // The sound is on at the start, so the states run: key off, switch on, key off.
    driver.Runner().PressKey(engine::Key::M);  // on the board, no menu open
    EXPECT_FALSE(soundOn());
    Open();
    OpenSettings();
    OnOffButton& sound = *settings.soundButton;
    EXPECT_FALSE(sound.State());

    driver.TapElement(sound.GetGameObject());
    EXPECT_TRUE(sound.State());
    EXPECT_TRUE(soundOn());
    driver.Runner().PressKey(engine::Key::M);
    EXPECT_FALSE(soundOn());
    EXPECT_FALSE(sound.State()) << "the open switch follows the key";
}

TEST_F(PauseMenu, ATapBesideItsButtonsDoesNothingToTheBoardBelow) {
    Open();
    // Taps each tube where it lies on the screen, under the open menu.
    for (int tube = 0; tube < static_cast<int>(driver.Game().UiTubes().size()); ++tube)
        driver.Tap(tube);
    // -1 means that no tube is selected.
    EXPECT_EQ(driver.Game().SelectedTubeIndex(), -1);
    EXPECT_EQ(driver.Game().CurrentNumberOfMoves(), 0);
    EXPECT_TRUE(mainMenu.IsFullyShown());

    // Closes the menu again, so that the same kind of tap can be shown to work without it.
    bar.OnMenuPressed();
    driver.StepSeconds(0.6);
    ASSERT_TRUE(driver.WaitForHint());
    const int from =
        driver.LastHint()->front().fromTubeIndex;  // the first levels take only the hint's taps
    driver.Tap(from);
    EXPECT_EQ(driver.Game().SelectedTubeIndex(), from) << "closed, the board takes taps again";
}

TEST_F(PauseMenu, ALevelLoadOrAWinClosesItAtOnceWithoutAFade) {
    Open();
    OpenSettings();
    driver.Game().LoadLevel(2);
    // No frame is stepped after the load, so a fade could not have finished here.
    EXPECT_FALSE(screen.IsShow());
    // The submenu's own flag must be off too; otherwise it would show beside the main menu at the
    // next opening.
    EXPECT_FALSE(settings.GetGameObject().ActiveSelf());

    Open();
    // Raises the event directly, which spares playing the level to its end.
    driver.Game().levelCompleteEvent.Invoke();
    EXPECT_FALSE(screen.IsShow());
}

TEST_F(PauseMenu, TheLevelSelectBallSkinsAndPetsButtonsOpenTheirMenus) {
    for (MenuBase* submenu :
         {mainMenu.levelSelect.Get(), mainMenu.skinSelect.Get(), mainMenu.petSelect.Get()}) {
        ASSERT_NE(submenu, nullptr);
        Open();
        // Picks the handler that belongs to the submenu by comparing pointers, so each round goes
        // through its own button method.
        const engine::Task<> opening =
            submenu == mainMenu.levelSelect.Get()  ? mainMenu.OnLevelSelect()
            : submenu == mainMenu.skinSelect.Get() ? mainMenu.OnSkinSelect()
                                                   : mainMenu.OnPetSelect();
        engine::Forget(opening);
        driver.StepSeconds(0.8);
        EXPECT_TRUE(submenu->IsFullyShown()) << submenu->Name();
        EXPECT_FALSE(mainMenu.IsShow());
        // Closes everything at once. Open in the next round would otherwise close the menu instead
        // of opening it.
        engine::Forget(screen.Hide(true));
        driver.Step(2);
    }
}

TEST_F(PauseMenu, RateUsOpensTheStorePageAfterTheClick) {
    Open();
    driver.ClearSounds();
    auto opener = std::make_unique<engine::RecordingLinkOpener>();
    // The opener is about to be moved into the services, so a plain pointer is kept to read what
    // it recorded.
    engine::RecordingLinkOpener* links = opener.get();
    engine::Services::SetLinkOpener(std::move(opener));
    engine::Forget(mainMenu.OnRateUs());
    EXPECT_EQ(driver.Sounds(), std::vector<std::string>{"Sfx/click"});
    // The click sounds at once while the link waits; without this check, opening both together
    // would pass.
    EXPECT_TRUE(links->Opened().empty());
    driver.StepSeconds(0.25);
    ASSERT_EQ(links->Opened().size(), 1u);
    // Only the start of the address is fixed here, not the id that follows.
    EXPECT_TRUE(links->Opened()[0].starts_with("market://details?id=")) << links->Opened()[0];
}

}  // namespace
