// Registers the game's scenes, applies the start options and opens the loading scene.
#include "scenes/StartGame.h"

#include <string>

#include "core/Log.h"
#include "core/SortBallGameLevelGenerator.h"
#include "engine/SceneManager.h"
#include "engine/Services.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"

bool StartGame(const GameStartOptions& options) {
    if (options.level) {
        const int count = SortBallGameLevelGenerator::Instance().Count();
        if (*options.level < 0 || *options.level >= count) {
            Log::Error("There is no level " + std::to_string(*options.level) + ": the catalogue has levels 0 to " +
                       std::to_string(count - 1) + ".");
            return false;
        }
    }
    if (options.dataDir) engine::Services::App().SetDataFolder(*options.dataDir);
    LoadingScene::Register();
    MainScene::Register({options.level});
    return engine::SceneManager::Get().LoadScene(LoadingScene::NAME);
}
