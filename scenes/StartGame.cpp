// Registers the game's scenes, applies the start options and opens the loading scene.
#include "scenes/StartGame.h"

#include <string>

#include "core/Resources.h"
#include "core/SortBallGameLevelGenerator.h"
#include "core/StartupTrace.h"
#include "engine/gfx/Graphics.h"
#include "engine/objects/SceneManager.h"
#include "engine/platform/FolderAssets.h"
#include "engine/platform/Services.h"
#include "i18n/TranslationData.h"
#include "play/GameSave.h"
#include "scenes/BoardTemplates.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"
#include "scenes/ScreenOpeners.h"

namespace {

// The packaged table's languages, read afresh: the command line is checked before any engine
// (whose translation state this is not) exists. None when the table cannot be read.
std::vector<TranslationData::LanguageInfo> PackagedLanguages() {
    const std::optional<std::string> text = engine::FolderAssets().LoadText("tr");
    if (!text) return {};
    try {
        std::vector<TranslationData::LanguageInfo> languages;
        for (const auto& [code, info] : TranslationData::Parse(*text).languages)
            languages.push_back(info);
        return languages;
    } catch (const std::exception&) {
        return {};  // the game logs the broken table when it loads it
    }
}

}  // namespace

std::optional<GameStartRefusal> CheckGameStart(const GameStartOptions& options) {
    using Cause = GameStartRefusal::Cause;
    // Screen and language first: they need no catalogue, whose loading talks to the log.
    if (options.openScreen && !ScreenOpeners::Find(*options.openScreen))
        return GameStartRefusal{Cause::OPTIONS, "there is no screen \"" + *options.openScreen +
                                                    "\" to open: the screens are " +
                                                    ScreenOpeners::Names()};
    if (options.language) {
        const auto languages = PackagedLanguages();
        if (languages.empty())
            return GameStartRefusal{Cause::RESOURCES,
                                    "the translation table is missing or damaged, so there is "
                                    "no language \"" +
                                        *options.language + "\" to play in"};
        std::string codes;
        bool known = false;
        for (const auto& language : languages) {
            known = known || language.code == *options.language;
            codes += (codes.empty() ? "" : ", ") + language.code;
        }
        if (!known)
            return GameStartRefusal{Cause::OPTIONS, "there is no language \"" + *options.language +
                                                        "\": the languages are " + codes};
    }
    const int count = SortBallGameLevelGenerator::Instance().Count();
    StartupTrace::Step("level catalogue");
    if (count == 0)
        return GameStartRefusal{Cause::RESOURCES,
                                "the level catalogue is empty or could not be read"};
    if (options.level && (*options.level < 0 || *options.level >= count))
        return GameStartRefusal{Cause::OPTIONS,
                                "there is no level " + std::to_string(*options.level) +
                                    ": levels go from 0 to " + std::to_string(count - 1)};
    return std::nullopt;
}

std::optional<std::string> CheckGameAssets() {
    // Without these the board, its balls or every text would be invisible.
    for (const char* sheet : {"backdrop", "balls", "tube", "ui", "panels"}) {
        if (!engine::gfx::Graphics::Sheet(sheet))
            return "the sprite sheet " + (Resources::Root() / "sprites" / sheet).string() +
                   " (.png and .json) is missing or damaged";
    }
    for (int i = 0; i < BoardTemplates::COLOR_COUNT; ++i) {
        const std::string ball = "ball_" + std::to_string(i);
        if (!engine::gfx::Graphics::FindSprite("balls", ball))
            return "the sprite sheet " + (Resources::Root() / "sprites/balls.json").string() +
                   " has no sprite \"" + ball + "\"";
    }
    StartupTrace::Step("sprite sheets");
    if (!engine::gfx::Graphics::LoadFont(engine::gfx::Graphics::kDefaultFont, 16))
        return "the font " + (Resources::Root() / engine::gfx::Graphics::kDefaultFont).string() +
               ".ttf is missing or damaged";
    StartupTrace::Step("font");
    return std::nullopt;
}

std::optional<std::string> StartGame(const GameStartOptions& options) {
    if (auto refusal = CheckGameStart(options)) return refusal->why;
    if (auto why = CheckGameAssets()) return why;
    if (options.dataDir) engine::Services::App().SetDataFolder(*options.dataDir);
    // The controller applies and saves the saved game's language when the main scene starts.
    if (options.language) GameSave::Instance().data.langCode = *options.language;
    LoadingScene::Register();
    MainScene::Register({options.level, options.openScreen, {}});
    if (!engine::SceneManager::Get().LoadScene(LoadingScene::NAME))
        return "the loading scene did not load";
    StartupTrace::Step("loading scene");
    return std::nullopt;
}
