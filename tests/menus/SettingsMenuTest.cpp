// The settings menu's language arrows: stepping round the table, a one-language table, a save per
// press.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/HeadlessRunner.h"
#include "engine/platform/MemoryAssets.h"
#include "engine/platform/Services.h"
#include "engine/routines/Forget.h"
#include "engine/ui/Label.h"
#include "i18n/Translation.h"
#include "menus/SettingsMenu.h"
#include "play/GameSave.h"

namespace {

class SettingsMenuTest : public ::testing::Test {
protected:
    SettingsMenuTest() {
        std::filesystem::create_directories(folder);
        engine::Services::App().SetDataFolder(folder.string() + "/");
        Translation::SetLanguage("pt-BR");
        engine::GameObject* o = engine::GameObject::Create("Settings");
        o->SetActive(false);
        label = engine::GameObject::Create("Name", o)->AddComponent<engine::ui::Label>();
        settings = o->AddComponent<SettingsMenu>();
        settings->languageText = label;
        o->SetActive(true);
    }
    ~SettingsMenuTest() override {
        Translation::SetLanguage("pt-BR");
        std::filesystem::remove_all(folder);
    }

    std::string Saved() const {
        GameSave reread(folder.string() + "/");
        reread.Load();
        return reread.data.langCode;
    }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("ballsort-settings-" + std::to_string(::getpid()));
    engine::HeadlessRunner runner;
    engine::ui::Label* label = nullptr;
    SettingsMenu* settings = nullptr;
};

TEST_F(SettingsMenuTest, ShowingItNamesTheCurrentLanguage) {
    Translation::SetLanguage("es");
    engine::Forget(settings->Show());
    EXPECT_EQ(label->Text(), "Español");
}

TEST_F(SettingsMenuTest, ThreePressesOfEitherArrowComeBackToTheFirstLanguageAndEachPressIsSaved) {
    const std::vector<std::string> forward = {"en", "es", "pt-BR"};
    for (const std::string& code : forward) {
        settings->IncLanguage();
        EXPECT_EQ(Translation::GetLanguageCode(), code);
        EXPECT_EQ(label->Text(), Translation::GetLanguageInfo().fullName);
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
    assets->SetText("tr", R"json({"keyLanguageCode": "pt-BR",
        "languages": {"pt-BR": {"fullName": "Português (Brasil)", "code": "pt-BR"}}, "translations": {}})json");
    engine::Services::SetAssets(std::move(assets));
    ASSERT_TRUE(Translation::LoadFromFile());
    ASSERT_TRUE(Translation::SetLanguage("pt-BR"));

    settings->IncLanguage();
    EXPECT_EQ(Translation::GetLanguageCode(), "pt-BR");
    settings->DecLanguage();
    EXPECT_EQ(Translation::GetLanguageCode(), "pt-BR");
    EXPECT_EQ(label->Text(), "Português (Brasil)");
    EXPECT_EQ(Saved(), "pt-BR");

    engine::Services::ResetToDefaults();
    ASSERT_TRUE(Translation::LoadFromFile());
}

}  // namespace
