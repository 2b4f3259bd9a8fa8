// How the game binary starts the game: the loading scene, then the main scene on a level.
#pragma once

#include <filesystem>
#include <optional>

struct GameStartOptions {
    std::optional<std::filesystem::path> dataDir;  // the save file's folder, instead of the player's
    std::optional<int> level;                      // a level index to open instead of the saved one
};

// Call with the engine running and before its first frame. False, with the reason logged, when
// an option cannot be used (a level outside the catalogue); nothing has started then.
bool StartGame(const GameStartOptions& options);
