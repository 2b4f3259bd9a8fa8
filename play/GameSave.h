// The player's saved state: one JSON file, loaded on first use and rewritten whole on every save.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "core/SingletonBase.h"

// Main thread only. Screens change `data` in place and then call Save().
class GameSave final : public SingletonBase<GameSave> {
public:
    struct LevelCompletedInfo {
        std::int32_t numberOfMoves = 0;  // fewest moves the level was finished with

        bool operator==(const LevelCompletedInfo&) const = default;
    };

    // Field order is the key order of the file.
    struct Data {
        std::string langCode;  // "" until the player (or the device language) picks one
        std::int32_t levelIndex = 0;
        std::int32_t coins = 0;
        std::int32_t rateUsCounter = 0;
        bool rateUsInhibit = false;
        std::set<std::int32_t> ballUseSkin;        // always a subset of unlockedBallSkins
        std::set<std::int32_t> unlockedBallSkins;
        std::set<std::int32_t> unlockedPets;       // never empty: pet 0 is free
        std::int32_t petIndex = 0;
        std::map<std::int32_t, LevelCompletedInfo> levelCompletedInfo;

        bool operator==(const Data&) const = default;
    };

    // The file is dataFolder immediately followed by "save.json", with no separator added: the
    // platform's data folder ends with one. Instance() uses the platform's data folder.
    explicit GameSave(std::string dataFolder);

    // Replaces `data` with the file's content when the file exists. A file that cannot be read or
    // is not a valid save is moved aside ("<file>.corrupt-<time>") and `data` keeps the defaults.
    void Load();

    // Writes the whole of `data`: first to "<file>.tmp", then moved over the file, so that a crash
    // mid-save leaves the previous file whole. Returns false (and logs why) when it could not.
    bool Save() const;

    const std::string& Path() const { return path_; }

    Data data;

private:
    friend class SingletonBase<GameSave>;
    friend class GameSaveTestAccess;

    GameSave();
  // lets a test stop a save between its two steps

    void Repair();
    bool WriteTemporary(const std::string& text) const;
    bool ReplaceWithTemporary() const;
    std::string TemporaryPath() const { return path_ + ".tmp"; }
    void MoveAside(const std::string& why) const;

    std::string path_;
};
