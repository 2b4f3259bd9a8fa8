// Tests of the save file: defaults, repairs, layout, round trip, crash safety and damaged files.
// The cases of single bad values, unreadable files and large saves run through the game's
// start-up in SaveStartUpTest.cpp.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/platform/Services.h"
#include "play/GameSave.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// As an older game wrote it, before the sound switch: the loads below read it as stored files are.
const char* const kAfterSomePlay = R"({
  "langCode": "pt-BR",
  "levelIndex": 3,
  "coins": 45,
  "rateUsCounter": 3,
  "rateUsInhibit": false,
  "ballUseSkin": [],
  "unlockedBallSkins": [],
  "unlockedPets": [
    0
  ],
  "petIndex": 0,
  "levelCompletedInfo": {
    "0": {
      "numberOfMoves": 6
    },
    "1": {
      "numberOfMoves": 11
    },
    "2": {
      "numberOfMoves": 9
    }
  }
}
)";

// Every test gets its own scratch folder. Constructing a GameSave already loads the file, so a
// test prepares the folder first and reads the data straight after construction.
class GameSaveTest : public ::testing::Test {
protected:
    // The closing slash is needed because the save appends its file name directly.
    std::string Folder() const { return dir_.string() + "/"; }
    fs::path File() const { return dir_ / "save.json"; }

    // Binary mode keeps the bytes as given. The stream is a temporary, closed at the end of the
    // statement, so the file is complete before a save reads it.
    void WriteFile(const std::string& text) const {
        std::ofstream(File(), std::ios::binary) << text;
    }
    std::string ReadFile() const {
        std::ifstream in(File(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Finds files that loading has renamed out of the way. Only the start of the name is matched,
    // since the rest of it varies.
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().starts_with("save.json.corrupt-"))
                found.push_back(entry.path());
        return found;
    }

    // Must stay above dir_, which is initialised from it: members are built in the order of their
    // declaration.
    ScratchFolder scratch_{"ballsort-save-"};
    const fs::path dir_ = scratch_.Path();
};

TEST_F(GameSaveTest, WithoutAFileANewGameStartsFromTheDefaultsAndWritesNothing) {
    // Captured from before the save is made, because the path is logged during construction.
    LogCapture log;
    GameSave save(Folder());

    GameSave::Data expected;
    // Set by hand because loading gives the free pet, number 0, to a save without pets.
    expected.unlockedPets = {0};
    EXPECT_EQ(save.data, expected);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "caminho: " + File().string()));
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(GameSaveTest, TheFileNameIsAppendedToTheFolderWithoutASeparator) {
    // With no slash the path lands beside the folder, its name run together with "save.json".
    // Nothing is saved here, so no file appears there.
    GameSave save(dir_.string());
    EXPECT_EQ(save.Path(), dir_.string() + "save.json");
}

// The only test here that reaches the process-wide instance, which is made once.
TEST_F(GameSaveTest, TheInstanceKeepsItsFileInThePlatformsDataFolder) {
    // The file and the data folder must both be in place before the first call of Instance(),
    // which loads at that moment. The 45 coins below show that it did.
    WriteFile(kAfterSomePlay);
    engine::HeadlessRunner runner;  // the data folder is a service of the running engine
    engine::Services::App().SetDataFolder(dir_);
    EXPECT_EQ(GameSave::Instance().Path(), File().string());
    EXPECT_EQ(GameSave::Instance().data.coins, 45);
    EXPECT_EQ(&GameSave::Instance(), &GameSave::Instance());
}

TEST_F(GameSaveTest, SavingWritesTheIndentedLayoutWithKeysInOrder) {
    GameSave save(Folder());
    save.data.langCode = "pt-BR";
    save.data.levelIndex = 3;
    save.data.coins = 45;
    save.data.rateUsCounter = 3;
    // Maps a level's index to its number of moves. The pets need no setting, as the load without a
    // file has already put pet 0 there.
    save.data.levelCompletedInfo = {{0, {6}}, {1, {11}}, {2, {9}}};

    ASSERT_TRUE(save.Save());
    // The same document with the keys added since, after the older ones.
    std::string expected = kAfterSomePlay;
    // The inner closing braces are indented, so this pattern matches just the brace that ends the
    // document. Its three characters give way to a comma, the new key and the same ending.
    expected.replace(expected.rfind("\n}\n"), 3, ",\n  \"soundOn\": true\n}\n");
    EXPECT_EQ(ReadFile(), expected);
    // The temporary file has been renamed into place, so none is left.
    EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
}

TEST_F(GameSaveTest, ASaveLoadsBackEqual) {
    GameSave first(Folder());
    first.data.langCode = "es";
    first.data.levelIndex = 41;
    // The largest 32-bit value, to show that nothing is narrowed on the way.
    first.data.coins = 2147483647;
    first.data.rateUsInhibit = true;
    first.data.unlockedBallSkins = {5, 1, 3};
    // Both skins in use are also among the bought ones. Otherwise the repair at loading would drop
    // them and the comparison would fail.
    first.data.ballUseSkin = {3, 5};
    first.data.unlockedPets = {0, 9, 2};
    first.data.petIndex = 9;
    // JSON keys are strings, so a negative and the largest index have to survive being written as
    // text and parsed again.
    first.data.levelCompletedInfo = {{12, {30}}, {-1, {2}}, {2147483647, {1}}};
    first.data.soundOn = false;
    ASSERT_TRUE(first.Save());

    GameSave second(Folder());
    EXPECT_EQ(second.data, first.data);
}

// One file and the data it must load as. The name becomes part of the test's name, so it has to be
// unique and made of letters, digits or underscores.
struct RepairCase {
    const char* name;
    const char* file;
    GameSave::Data expected;
};

// Builds the expected data from what a load without a file gives, then applies the case's
// differences. A case thus lists just the fields its file changes, and an empty change means plain
// defaults.
GameSave::Data With(auto change) {
    GameSave::Data d;
    d.unlockedPets = {0};
    change(d);
    return d;
}

class GameSaveRepairTest : public GameSaveTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(GameSaveRepairTest, LoadsTheFileAndRepairsIt) {
    WriteFile(GetParam().file);
    LogCapture log;
    GameSave save(Folder());
    EXPECT_EQ(save.data, GetParam().expected);
    // Content that can be repaired does not count as damage, so the file stays under its own name.
    EXPECT_TRUE(SetAside().empty());
    EXPECT_FALSE(log.ContainsPrefix(LogLevel::Error, ""));
}

INSTANTIATE_TEST_SUITE_P(
    Files, GameSaveRepairTest,
    ::testing::Values(
        RepairCase{"SkinsInUseMustBeBought", R"({"ballUseSkin": [1, 2], "unlockedBallSkins": [2]})",
                   With([](auto& d) {
                       // Skin 1 is in use but was not bought, so it is dropped; skin 2 is both and
                       // stays.
                       d.ballUseSkin = {2};
                       d.unlockedBallSkins = {2};
                   })},
        RepairCase{"AnOlderSaveWithoutTheSoundSwitchPlaysWithSound", kAfterSomePlay,
                   With([](auto& d) {
                       // soundOn is not set here: a key missing from the file has to leave the
                       // default, which is on.
                       d.langCode = "pt-BR";
                       d.levelIndex = 3;
                       d.coins = 45;
                       d.rateUsCounter = 3;
                       d.levelCompletedInfo = {{0, {6}}, {1, {11}}, {2, {9}}};
                   })},
        RepairCase{"SoundSwitchedOffStaysOff", R"({"soundOn": false})",
                   With([](auto& d) { d.soundOn = false; })},
        RepairCase{"EmptyPetsGetTheFreePet", R"({"unlockedPets": []})", With([](auto&) {})},
        RepairCase{"MissingPetsGetTheFreePet", R"({"coins": 5})",
                   With([](auto& d) { d.coins = 5; })},
        RepairCase{"NullCollectionsAndLanguageAreEmpty",
                   R"({"langCode": null, "ballUseSkin": null, "unlockedBallSkins": null,
                       "unlockedPets": null, "levelCompletedInfo": null})",
                   With([](auto&) {})},
        RepairCase{"MissingLevelInfoIsEmpty",
                   R"({"levelIndex": 4, "petIndex": 2, "unlockedPets": [2, 0]})", With([](auto& d) {
                       d.levelIndex = 4;
                       d.petIndex = 2;
                       // The file lists 2 before 0. The order does not matter to the comparison,
                       // and pet 0 is not added a second time.
                       d.unlockedPets = {0, 2};
                   })},
        RepairCase{
            "AnyKeyOrderAndUnknownKeysAreAccepted",
            R"({"future": {"x": [1]}, "levelCompletedInfo": {"7": {"numberOfMoves": 3, "stars": 2},
                       "8": {}}, "rateUsInhibit": true, "langCode": "en"})",
            With([](auto& d) {
                d.langCode = "en";
                d.rateUsInhibit = true;
                // Level 8 has an empty object and so counts 0 moves. The unknown "stars" and
                // "future" are passed over without an error.
                d.levelCompletedInfo = {{7, {3}}, {8, {0}}};
            })}),
    [](const auto& info) { return std::string(info.param.name); });

class GameSaveDamagedTest : public GameSaveTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(GameSaveDamagedTest, IsMovedAsideLoggedAndReplacedByTheDefaults) {
    WriteFile(GetParam());
    LogCapture log;
    GameSave save(Folder());

    GameSave::Data defaults;
    defaults.unlockedPets = {0};
    EXPECT_EQ(save.data, defaults);
    EXPECT_TRUE(
        log.ContainsPrefix(LogLevel::Error, "Save file " + File().string() + " is damaged"));
    // Exactly one file is expected, and the check is fatal because front() on an empty list would
    // be undefined.
    const auto aside = SetAside();
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside.front(), std::ios::binary);
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), GetParam()) << "the damaged file is kept as it was";
    // Loading does not write the defaults back, so the name stays free until the next save.
    EXPECT_FALSE(fs::exists(File()));
}

// Among them are JSON cut off before its closing brace, complete JSON that is not an object, and
// bytes that are not valid UTF-8.
INSTANTIATE_TEST_SUITE_P(Files, GameSaveDamagedTest,
                         ::testing::Values("", "{\"coins\": 4", "[1, 2]", "\"text\"",
                                           "\xff\xfe{}"));

TEST_F(GameSaveTest, AFolderInPlaceOfTheFileIsMovedAsideAndTheNextSaveWorks) {
    // A folder cannot be read as a save, and a file cannot be renamed over it either. It has to be
    // moved away for the save below to succeed.
    fs::create_directory(File());
    GameSave save(Folder());
    EXPECT_EQ(SetAside().size(), 1u);
    save.data.coins = 3;
    EXPECT_TRUE(save.Save());
    EXPECT_EQ(GameSave(Folder()).data.coins, 3);
}

TEST_F(GameSaveTest, ACrashBeforeTheFileIsReplacedKeepsThePreviousSave) {
    WriteFile(kAfterSomePlay);
    {
        // The block ends this save's life before the restart. Its 999 coins reach the temporary
        // file but not save.json.
        GameSave save(Folder());
        save.data.coins = 999;
        // The first half of a save only: the state a crash just before the rename leaves behind.
        ASSERT_FALSE(AtomicFile::WriteTemporary(save.Path(), "{\"coins\": 999}\n"));
    }
    EXPECT_EQ(ReadFile(), kAfterSomePlay);

    // Loading ignores the temporary file, so the coins are 45 and not 999.
    GameSave restarted(Folder());
    EXPECT_EQ(restarted.data.coins, 45);
    restarted.data.coins = 50;
    ASSERT_TRUE(restarted.Save()) << "a temporary file left by the crash does not block saving";
    EXPECT_EQ(GameSave(Folder()).data.coins, 50);
}

// A rewrite replaces the file with a new one, so the file's identity tells whether it happened.
TEST_F(GameSaveTest, AnUnchangedSaveIsNotRewrittenUnlessTheFileWasChangedOrRemovedMeanwhile) {
    WriteFile(kAfterSomePlay);
    // The stored text lacks soundOn, so this first save does rewrite it. Without this step the
    // next save would find a difference and replace the file.
    ASSERT_TRUE(GameSave(Folder()).Save());  // now in the form this version writes
    // The inode number serves as the identity. A replacement is created while the old file still
    // exists, so the two cannot share a number.
    const auto identity = [&] {
        struct stat info {};
        EXPECT_EQ(::stat(File().c_str(), &info), 0);
        return info.st_ino;
    };
    GameSave save(Folder());
    const auto read = identity();
    ASSERT_TRUE(save.Save());
    EXPECT_EQ(identity(), read) << "the same data as the file read";
    save.data.coins = 46;
    ASSERT_TRUE(save.Save());
    const auto written = identity();
    const std::string ours = ReadFile();
    EXPECT_NE(written, read);
    ASSERT_TRUE(save.Save());
    EXPECT_EQ(identity(), written) << "the same data as the file written";

    // The data is unchanged since the last write, so remembering it is not enough: the save must
    // also look at the file on disk. Contents are compared from here on, because an inode number
    // may be reused once its file is gone.
    fs::remove(File());
    ASSERT_TRUE(save.Save());
    EXPECT_EQ(ReadFile(), ours) << "a removed file is written again";
    {
        // One blank keeps the JSON valid while changing the bytes. The block closes the stream, so
        // the blank is on disk before the save checks.
        std::ofstream edited(File(), std::ios::app);
        edited << " ";
    }
    ASSERT_TRUE(save.Save());
    EXPECT_EQ(ReadFile(), ours) << "a file changed by someone else is written over";
}

TEST_F(GameSaveTest, ASaveThatCannotBeWrittenFailsAndKeepsThePreviousFile) {
    WriteFile(kAfterSomePlay);
    GameSave save(Folder());
    // A folder under the temporary name makes opening fail whatever rights the user has, which
    // removing write permission would not do for root.
    fs::create_directory(File().string() + ".tmp");  // the temporary file cannot be opened
    save.data.coins = 1;
    LogCapture log;
    EXPECT_FALSE(save.Save());
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "Cannot save the game"));
    EXPECT_EQ(ReadFile(), kAfterSomePlay);
}

// Mutations of a real save: cut short, bytes flipped, values swapped for other JSON kinds.
TEST_F(GameSaveTest, MalformedDocumentsNeverCrashAndAlwaysLeaveAConsistentSave) {
    const std::string valid = kAfterSomePlay;
    // Wrong types mixed with the edges of the 32-bit range: 2147483648 is one too large,
    // -2147483648 is the smallest value that fits.
    const std::vector<std::string> kinds = {
        "null", "true", "-1",     "2147483648",    "1e9",           "\"0\"",
        "[]",   "{}",   "[null]", "[-2147483648]", "{\"0\": null}", "\"\\u0000\""};
    // The seed is fixed and the generator's sequence is set by the standard, so a failing round
    // comes back on the next run.
    std::mt19937 rng(20261223);
    LogCapture log;
    for (int round = 0; round < 400; ++round) {
        std::string doc = valid;
        switch (round % 3) {
            case 0:
                // Keeps between 0 and size - 1 bytes, so at least the last byte goes.
                doc.resize(rng() % doc.size());
                break;
            case 1:
                // Overwrites one to four bytes with random ones; a position may be hit twice.
                for (int flips = 1 + rng() % 4; flips > 0; --flips)
                    doc[rng() % doc.size()] = static_cast<char>(rng());
                break;
            default: {
                // Replace the value after a random colon by another kind of JSON value.
                std::size_t colon = doc.find(':', rng() % doc.size());
                // The search started behind the last colon, so the first one is taken instead.
                if (colon == std::string::npos) colon = doc.find(':');
                // Skips the colon and its blank, then stops at the first comma, line break or
                // brace. For a value spread over several lines just its opening bracket is
                // replaced, which leaves a broken document on purpose.
                const std::size_t end = doc.find_first_of(",\n}", colon + 2);
                doc.replace(colon + 2, end - colon - 2, kinds[rng() % kinds.size()]);
            }
        }
        WriteFile(doc);
        GameSave save(Folder());
        // These rules must hold whether the document was accepted, repaired or replaced by the
        // defaults: skins in use are bought, and there is at least one pet.
        for (std::int32_t c : save.data.ballUseSkin)
            EXPECT_TRUE(save.data.unlockedBallSkins.contains(c)) << doc;
        EXPECT_FALSE(save.data.unlockedPets.empty()) << doc;
        // Files moved aside are cleared each round so that they do not pile up over the 400
        // rounds.
        for (const fs::path& p : SetAside()) fs::remove(p);
    }
}

}  // namespace
