// The settings menu's language arrows (stepping round the table, a one-language table, a save per
// press) and its sound switch (the saved choice shown, a click or the M key saving and applying
// it).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/platform/Input.h"
#include "engine/platform/MemoryAssets.h"
#include "engine/platform/Services.h"
#include "engine/routines/Forget.h"
#include "engine/sound/Audio.h"
#include "engine/sound/RecorderSoundBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "i18n/Translation.h"
#include "menus/SettingsMenu.h"
#include "play/GameSave.h"
#include "play/SoundSwitch.h"
#include "screens/OnOffButton.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Checks the settings menu without the game scene, on a small object tree with just the label and
// the switch it needs. The language, the save and the sound backend are shared by the whole
// process, so the constructor sets them to known values and the destructor puts them back. Tests
// press the arrows or the switch and then compare three places: what the menu shows, what is in
// force and what was written to the scratch folder.
class SettingsMenuTest : public ::testing::Test {
protected:
    SettingsMenuTest() {
        // Comes first so that all saves of the test land in the scratch folder.
        engine::Services::App().SetDataFolder(folder.string() + "/");
        Translation::SetLanguage("pt-BR");
        GameSave::Instance().data.soundOn = true;
        engine::sound::Audio::SetBackend(recorder);
        engine::GameObject* o = engine::GameObject::Create("Settings");
        // Kept inactive while it is put together, so the menu does not wake before its label and
        // switch are assigned.
        o->SetActive(false);
        label = engine::GameObject::Create("Name", o)->AddComponent<engine::ui::Label>();
        engine::GameObject* switchObject = engine::GameObject::Create("Switch", o);
        switchObject->AddComponent<engine::ui::Image>();
        button = switchObject->AddComponent<engine::ui::Button>();
        soundButton = switchObject->AddComponent<OnOffButton>();
        settings = o->AddComponent<SettingsMenu>();
        settings->languageText = label;
        settings->soundButton = soundButton;
        // The menu wakes here, with both fields in place.
        o->SetActive(true);
    }
    // These values outlive the fixture; a test that ends in Spanish or with the sound off would
    // otherwise change the start of the next one.
    ~SettingsMenuTest() override {
        Translation::SetLanguage("pt-BR");
        GameSave::Instance().data.soundOn = true;
        engine::sound::Audio::SetBackend(nullptr);
    }

    // Loads the file into a new object and leaves the live save alone, so the result shows what
    // was really written.
    GameSave::Data SavedData() const {
        GameSave reread(folder.string() + "/");
        reread.Load();
        return reread.data;
    }
    std::string Saved() const { return SavedData().langCode; }

    // Shows the menu and lets its fade run out.
    void Open() {
        engine::Forget(settings->Show());
        runner.StepSeconds(1.0f);
    }
    // Press and release each get their own frame, so that a second call counts as a new press and
    // not as a key held down.
    void PressM() {
        engine::Input::Get().Push(engine::InputEvent::KeyDown(engine::Key::M));
        runner.Step();
        engine::Input::Get().Push(engine::InputEvent::KeyUp(engine::Key::M));
        runner.Step();
    }
    // Asks the sound manager and not the save, so that storing the choice and applying it are
    // tested apart.
    bool Silenced() const { return !AudioManager::Instance()->SoundOn(); }

    // Stands before the folder, which is initialised from its path, and is destroyed after
    // everything below it.
    const ScratchFolder scratch{"ballsort-settings-"};
    const std::filesystem::path folder = scratch.Path();
    engine::HeadlessRunner runner;
    std::shared_ptr<engine::sound::RecorderSoundBackend> recorder =
        std::make_shared<engine::sound::RecorderSoundBackend>();
    engine::ui::Label* label = nullptr;
    engine::ui::Button* button = nullptr;
    OnOffButton* soundButton = nullptr;
    SettingsMenu* settings = nullptr;
};

TEST_F(SettingsMenuTest, ShowingItNamesTheCurrentLanguage) {
    // Changed after the menu was created, so the name has to be read when the menu is shown, not
    // when it is built.
    Translation::SetLanguage("es");
    engine::Forget(settings->Show());
    EXPECT_EQ(label->Text(), "Español");
}

TEST_F(SettingsMenuTest, ThreePressesOfEitherArrowComeBackToTheFirstLanguageAndEachPressIsSaved) {
    // The start is Portuguese, so the third step wraps round from the last language to the first.
    const std::vector<std::string> forward = {"en", "es", "pt-BR"};
    for (const std::string& code : forward) {
        settings->IncLanguage();
        EXPECT_EQ(Translation::GetLanguageCode(), code);
        EXPECT_EQ(label->Text(), Translation::GetLanguageInfo().fullName);
        // Read after each press and not just at the end, because leaving the menu is not what
        // triggers the save.
        EXPECT_EQ(Saved(), code);
    }
    const std::vector<std::string> backward = {"es", "en",
                                               "pt-BR"};  // back from the first: the last
    for (const std::string& code : backward) {
        settings->DecLanguage();
        EXPECT_EQ(Translation::GetLanguageCode(), code);
        EXPECT_EQ(Saved(), code);
    }
    EXPECT_EQ(label->Text(), "Português (Brasil)");
}

TEST_F(SettingsMenuTest, AOneLanguageTableKeepsItsLanguageOnEitherArrow) {
    auto assets = std::make_unique<engine::MemoryAssets>();
    // A table with a single entry: the step forward and the step back both have to wrap round to
    // that same entry.
    assets->SetText("tr", R"json({"keyLanguageCode": "pt-BR",
        "languages": {"pt-BR": {"fullName": "Português (Brasil)", "code": "pt-BR"}}, "translations": {}})json");
    engine::Services::SetAssets(std::move(assets));
    // The new assets take effect only once the table is loaded again.
    ASSERT_TRUE(Translation::LoadFromFile());
    ASSERT_TRUE(Translation::SetLanguage("pt-BR"));

    settings->IncLanguage();
    EXPECT_EQ(Translation::GetLanguageCode(), "pt-BR");
    settings->DecLanguage();
    EXPECT_EQ(Translation::GetLanguageCode(), "pt-BR");
    EXPECT_EQ(label->Text(), "Português (Brasil)");
    EXPECT_EQ(Saved(), "pt-BR");

    // The language table is shared with the other tests, so the default assets are restored and
    // loaded again before leaving.
    engine::Services::ResetToDefaults();
    ASSERT_TRUE(Translation::LoadFromFile());
}

TEST_F(SettingsMenuTest, TheSoundSwitchShowsTheSavedChoiceEachTimeTheMenuOpens) {
    // This order covers a change in both directions, so a switch that keeps its first state would
    // fail.
    for (const bool on : {false, true, false}) {
        GameSave::Instance().data.soundOn = on;
        Open();
        EXPECT_EQ(soundButton->State(), on);
        // Hidden without a fade, so the next Open is a real opening; showing a menu that is
        // already shown does nothing.
        engine::Forget(settings->Hide(true));
        runner.Step();
    }
}

TEST_F(SettingsMenuTest, ClickingTheSwitchClicksThenSavesAndAppliesTheChoice) {
    Open();
    ASSERT_TRUE(soundButton->State());
    // Leaves only sounds from the presses below in the history.
    recorder->ClearHistory();

    // Runs the button's listeners directly, and the checks follow without a frame in between:
    // saving and silencing happen within the click.
    button->onClick.Invoke();
    EXPECT_FALSE(soundButton->State());
    EXPECT_FALSE(SavedData().soundOn);
    EXPECT_TRUE(Silenced());
    ASSERT_FALSE(recorder->History().empty());
    // The click must be the last sound recorded, and at full volume, although the same press turns
    // the sound off.
    EXPECT_EQ(recorder->History().back().clip, "Sfx/click");
    EXPECT_EQ(recorder->History().back().volume, 1.0f) << "the click starts before the silence";

    button->onClick.Invoke();
    EXPECT_TRUE(SavedData().soundOn);
    EXPECT_FALSE(Silenced());
}

TEST_F(SettingsMenuTest, TheMKeyFlipsTheSoundWithTheMenuClosedOrOpenAndTheOpenSwitchFollows) {
    // The M key is handled by this component, not by the settings menu, so it has to be added
    // here.
    engine::GameObject::Create("Sound Switch")->AddComponent<SoundSwitch>();
    // Gives the new component a frame before the first key arrives.
    runner.Step();
    PressM();
    EXPECT_FALSE(SavedData().soundOn);
    EXPECT_TRUE(Silenced());

    Open();
    // The press came while the menu was closed, so opening it must read the new choice.
    EXPECT_FALSE(soundButton->State());
    PressM();
    EXPECT_TRUE(soundButton->State()) << "the open menu's switch follows the key";
    EXPECT_TRUE(SavedData().soundOn);
    EXPECT_FALSE(Silenced());
}

}  // namespace
