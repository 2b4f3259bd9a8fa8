// Registers the game's scenes, applies the start options and opens the loading scene.
#include "scenes/StartGame.h"

#include "core/SortBallGameLevelGenerator.h"
#include "engine/SceneManager.h"
#include "engine/Services.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"

std::optional<std::string> CheckGameStart(const GameStartOptions& options) {
    const int count = SortBallGameLevelGenerator::Instance().Count();
    if (count == 0) return "the level catalogue is empty or could not be read";
    if (options.level && (*options.level < 0 || *options.level >= count))
        return "there is no level " + std::to_string(*options.level) + ": levels go from 0 to " +
               std::to_string(count - 1);
    return std::nullopt;
}

std::optional<std::string> StartGame(const GameStartOptions& options) {
    if (auto why = CheckGameStart(options)) return why;
    if (options.dataDir) engine::Services::App().SetDataFolder(*options.dataDir);
    LoadingScene::Register();
    MainScene::Register({options.level});
    if (!engine::SceneManager::Get().LoadScene(LoadingScene::NAME)) return "the loading scene did not load";
    return std::nullopt;
}
