// How the game binary starts the game: the loading scene, then the main scene on a level.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct GameStartOptions {
    std::optional<std::filesystem::path>
        dataDir{};                            // the save file's folder, instead of the player's
    std::optional<int> level{};               // a level index to open instead of the saved one
    std::optional<std::string> openScreen{};  // a screen to open once the level is on the board
    std::optional<std::string> language{};    // a language code of the translation table to play in
};

// Why the game cannot start with these options, or nothing.
struct GameStartRefusal {
    enum class Cause {
        OPTIONS,    // asked for what the game does not have: a level, a screen, a language
        RESOURCES,  // a packaged resource it needs (the catalogue, the translations) is unreadable
    };
    Cause cause;
    std::string why;
};

// Needs no engine, so a command line can be refused before a window opens.
std::optional<GameStartRefusal> CheckGameStart(const GameStartOptions& options);

// Why the game cannot be shown: a sprite sheet or the font it cannot play without is missing or
// damaged (naming the file), or nothing. Needs the drawing backend.
std::optional<std::string> CheckGameAssets();

// Call with the engine made and before its first frame. Returns why it could not start, or
// nothing once the loading scene is open. A language given here is the player's choice from now
// on, saved as the settings menu saves it.
std::optional<std::string> StartGame(const GameStartOptions& options);
