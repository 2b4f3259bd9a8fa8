// The player's saved state: one JSON file, loaded on first use and rewritten whole on every save.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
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
        std::set<std::int32_t> ballUseSkin;  // always a subset of unlockedBallSkins
        std::set<std::int32_t> unlockedBallSkins;
        std::set<std::int32_t> unlockedPets;  // never empty: pet 0 is free
        std::int32_t petIndex = 0;
        std::map<std::int32_t, LevelCompletedInfo> levelCompletedInfo;
        // Added after the first release: a file without it plays with sound.
        bool soundOn = true;

        bool operator==(const Data&) const = default;
    };

    // The file is dataFolder immediately followed by "save.json", with no separator added: the
    // platform's data folder ends with one. Instance() uses the platform's data folder.
    explicit GameSave(std::string dataFolder);

    // Replaces `data` with the file's content when the file exists, field by field: a field of
    // the wrong type or out of range (a collection's element alone) keeps its default, the log
    // names it, the file is kept aside ("<file>.corrupt-<time>") and the repaired save written.
    // A file that is no save at all is kept aside the same way and `data` keeps the defaults.
    // A file that exists but cannot be read (permissions, I/O error) stays where it is: `data`
    // keeps the defaults and this instance never saves over it. Then the repairs: every skin in
    // use is bought, and pet 0 is always owned.
    void Load();

    // Writes the whole of `data`: first to "<file>.tmp", then moved over the file, so that a crash
    // mid-save leaves the previous file whole. Returns false (and logs why) when it could not,
    // and without a word when the file could not be read at load (see Load). A save that would
    // write what the file already holds, as this instance last read or wrote it, and the file
    // unchanged since, writes nothing: it would only wait for the disk twice.
    bool Save() const;

    const std::string& Path() const { return path_; }

    Data data;

private:
    friend class SingletonBase<GameSave>;

    GameSave();

    // Fills `data` from the file; true when only part of it could be used.
    bool Read();
    void Repair();
    // The path the file was moved to, or why it could not be.
    struct Aside {
        std::string path;
        std::string failure;
    };
    Aside MoveAside() const;
    void SetAsideAsDamaged(const std::string& why);

    // The file's text as this instance last read or wrote it, with what tells a later change.
    struct OnDisk {
        std::string text;
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
    };
    void Remember(std::string text) const;
    bool StillOnDisk(const std::string& text) const;

    std::string path_;
    bool unreadable_ = false;  // the file exists but could not be read: never save over it
    mutable std::optional<OnDisk> onDisk_;
};
