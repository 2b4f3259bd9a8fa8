// Around the board through the pointer only: moves, undo by button and back key, restart, the pause
// menu, English.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/objects/Objects.h"
#include "engine/objects/TextLabel.h"
#include "engine/platform/Services.h"
#include "i18n/Translation.h"
#include "menus/MainMenu.h"
#include "menus/MenuScreen.h"
#include "menus/SettingsMenu.h"
#include "play/GameSave.h"
#include "play/HUD.h"
#include "play/UISortBallGame.h"
#include "play/UITopBar.h"
#include "tests/play/PlayDriver.h"

namespace {

// Plays whole sessions and reads the results from the labels, the game state and the save on disk.
// The first test goes from moves and undos to the pause menu and a change of language; the second
// carries the save of one session into a new one. Child finds a menu's button by name among its
// direct children and throws if there is none, so a renamed button stops the test at that point.
engine::GameObject& Child(const engine::Component& menu, const std::string& name) {
    for (engine::GameObject* child : menu.GetGameObject().Children())
        if (child->Name() == name) return *child;
    throw std::runtime_error(menu.GetGameObject().Name() + " has no " + name);
}

// A button without a label gives a marker text, so the comparison fails readably instead of
// following a null pointer.
std::string LabelOf(const engine::GameObject& button) {
    const auto* label = button.GetComponentInChildren<engine::TextLabel>();
    return label ? label->Text() : std::string("(no label)");
}

// Reads the file into a separate object, so a change that exists only in memory does not count as
// saved.
GameSave::Data SavedOnDisk() {
    GameSave reread(engine::Services::App().DataFolder());
    reread.Load();
    return reread.data;
}

TEST(ScriptedMenus, MovesUndosRestartAndTheSwitchToEnglishAllThroughThePointer) {
    // The lambda edits the save before the game starts with it, so the first texts are already in
    // Portuguese.
    PlayDriver driver(3, PlayDriver::FRAME, [](GameSave::Data& data) { data.langCode = "pt-BR"; });
    UISortBallGame& game = driver.Game();
    UITopBar& bar = *engine::Objects::FindObjectOfType<UITopBar>();
    MenuScreen& screen = *bar.menuScreen;
    auto& mainMenu = *engine::Objects::FindObjectOfType<MainMenu>(true);
    auto& settings = *engine::Objects::FindObjectOfType<SettingsMenu>(true);
    ASSERT_EQ(Translation::GetLanguageCode(), "pt-BR");

    // Two moves are needed because two ways of undoing follow, the button and the back key.
    ASSERT_TRUE(driver.PlayHintedMove());
    ASSERT_TRUE(driver.PlayHintedMove());
    ASSERT_EQ(game.CurrentNumberOfMoves(), 2);
    driver.TapElement(bar.undoButton->GetGameObject());
    EXPECT_EQ(game.CurrentNumberOfMoves(), 1);
    // Lets the undone move finish before the next input arrives.
    ASSERT_TRUE(driver.Settle());
    // With no menu open, the back key undoes a move; in an open menu it closes that menu.
    driver.Runner().PressKey(engine::Key::Escape);
    EXPECT_EQ(game.CurrentNumberOfMoves(), 0);
    // Both undos came off the same allowance, whichever way they were asked for.
    EXPECT_EQ(bar.undoText->Text(), std::to_string(UISortBallGame::MAX_UNDO - 2));
    ASSERT_TRUE(driver.Settle());
    driver.TapElement(bar.restartButton->GetGameObject());
    EXPECT_EQ(game.CurrentLevelIndex(), 3);
    EXPECT_EQ(bar.undoText->Text(), std::to_string(UISortBallGame::MAX_UNDO))
        << "a fresh start of the level";
    driver.StepSeconds(1.5);  // the level number has played

    driver.TapElement(bar.menuButton->GetGameObject());
    driver.StepSeconds(0.6);
    ASSERT_TRUE(screen.IsFullyShown());
    EXPECT_EQ(LabelOf(Child(mainMenu, "Settings")), "Configurações");
    driver.TapElement(Child(mainMenu, "Settings"));
    driver.StepSeconds(0.6);
    ASSERT_TRUE(settings.IsFullyShown());
    EXPECT_FALSE(mainMenu.IsShow());
    // The languages follow each other as Portuguese, English, Spanish, so one step forward gives
    // English.
    driver.TapElement(Child(settings, "Next"));
    EXPECT_EQ(Translation::GetLanguageCode(), "en");
    EXPECT_EQ(settings.languageText->Text(), "English");
    driver.TapElement(Child(settings, "Back"));
    driver.StepSeconds(0.6);
    EXPECT_FALSE(settings.IsShow());
    ASSERT_TRUE(mainMenu.IsFullyShown());

    // The main menu was hidden during the change; its labels must have followed all the same.
    EXPECT_EQ(LabelOf(Child(mainMenu, "Settings")), "Settings");
    EXPECT_EQ(LabelOf(Child(mainMenu, "LevelSelect")), "Levels");
    const HUD& hud = *engine::Objects::FindObjectOfType<HUD>();
    // Level index 3 is shown as 4, since players count from one.
    EXPECT_EQ(LabelOf(hud.smallLevelText->GetGameObject()), "Level 4");
    EXPECT_EQ(SavedOnDisk().langCode, "en");
}

TEST(ScriptedMenus, TheChosenLanguageIsTheOneTheGameStartsInNextTime) {
    GameSave::Data saved;
    {
        // Lives in its own block so that the first game is gone before the second starts; the save
        // is copied out before that.
        PlayDriver driver(3, PlayDriver::FRAME,
                          [](GameSave::Data& data) { data.langCode = "pt-BR"; });
        engine::Objects::FindObjectOfType<SettingsMenu>(true)
            ->DecLanguage();  // back from the first: Spanish
        saved = SavedOnDisk();
    }
    EXPECT_EQ(saved.langCode, "es");
    // The next engine starts in the key language, as a fresh process would.
    PlayDriver restarted(3, PlayDriver::FRAME, [&saved](GameSave::Data& data) { data = saved; });
    EXPECT_EQ(Translation::GetLanguageCode(), "es");
    restarted.StepSeconds(1.5);
    const HUD& hud = *engine::Objects::FindObjectOfType<HUD>();
    // The level label was never touched by the settings here, so its Spanish text comes from the
    // saved code alone.
    EXPECT_EQ(LabelOf(hud.smallLevelText->GetGameObject()), "Nivel 4");
}

}  // namespace
