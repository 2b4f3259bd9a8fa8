// The saved game as the game starts with it: one bad value, an unreadable file, a language the
// translation table lacks, a save far larger than the catalogue. One table, run through start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/Log.h"
#include "core/SortBallGameLevelGenerator.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/SceneManager.h"
#include "engine/platform/Services.h"
#include "play/GameSave.h"
#include "scenes/MainScene.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Every field away from its default, so that a field falling back shows.
const char* const kBase = R"({
  "langCode": "pt-BR",
  "levelIndex": 3,
  "coins": 45,
  "rateUsCounter": 3,
  "rateUsInhibit": true,
  "ballUseSkin": [2],
  "unlockedBallSkins": [2, 4],
  "unlockedPets": [0, 1],
  "petIndex": 1,
  "levelCompletedInfo": {"0": {"numberOfMoves": 6}, "1": {"numberOfMoves": 11}, "2": {"numberOfMoves": 9}},
  "soundOn": false
})";

// The values of kBase as the game should load them. The two must change together, since each case
// expects this data with only its own differences applied.
GameSave::Data Base() {
    GameSave::Data d;
    d.langCode = "pt-BR";
    d.levelIndex = 3;
    d.coins = 45;
    d.rateUsCounter = 3;
    d.rateUsInhibit = true;
    d.ballUseSkin = {2};
    d.unlockedBallSkins = {2, 4};
    d.unlockedPets = {0, 1};
    d.petIndex = 1;
    d.levelCompletedInfo = {{0, {6}}, {1, {11}}, {2, {9}}};
    d.soundOn = false;
    return d;
}

// The base file with the text of one value replaced.
std::string Replaced(const std::string& from, const std::string& to) {
    std::string text = kBase;
    // Finds the first match only, so `from` must be long enough to hit the intended field. "45"
    // occurs just once, in the coins, while a bare "3" would also match other numbers.
    const std::size_t at = text.find(from);
    // Without this, a later edit of kBase could leave a case writing the unchanged file and
    // testing nothing.
    if (at == std::string::npos) throw std::logic_error("no " + from + " in the base save");
    return text.replace(at, from.size(), to);
}

// Builds a save with a language and `levels` completion records, keyed from 0; the fields left out
// take their defaults. LargeSave(2) gives {"langCode": "en", "levelCompletedInfo": {"0":
// {"numberOfMoves": 7}, "1": {"numberOfMoves": 7}}}.
std::string LargeSave(int levels) {
    std::string text = "{\"langCode\": \"en\", \"levelCompletedInfo\": {";
    for (int i = 0; i < levels; ++i)
        text += (i ? ", \"" : "\"") + std::to_string(i) + "\": {\"numberOfMoves\": 7}";
    return text + "}}";
}

// Chooses the last check of the test: either the file is loaded again and compared, or its content
// is compared with what was there before.
enum class FileAfter {
    Saved,      // the file holds what the game plays with
    Untouched,  // the file is exactly as it was before the start
};

// One row of the table: how the file is made, and what the game's data, its log and its folder
// must look like after start-up.
struct SaveCase {
    const char* name;
    // A function rather than a text, because one case makes a symbolic link instead of a file with
    // content.
    std::function<void(const fs::path& file)> write;
    std::function<void(GameSave::Data&)> expected;  // changes to Base()
    // The level and the text must be found in the same log line.
    LogLevel level;
    const char* logged;  // a part of the line that says what happened
    // True when exactly one file named save.json.corrupt-... must appear beside the save; false
    // means none may.
    bool keptAside;
    FileAfter after = FileAfter::Saved;
};

// The returned function owns a copy of the text, since it runs long after the table's temporaries
// are gone. Binary mode writes the bytes unchanged.
std::function<void(const fs::path&)> Text(std::string text) {
    return [text](const fs::path& file) { std::ofstream(file, std::ios::binary) << text; };
}

// googletest finds this by the type's namespace and prints the case's name in place of its raw
// bytes.
void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace

// Readable failures: the fields, and the size of the completed levels' record.
void PrintTo(const GameSave::Data& d, std::ostream* os) {
    // Prints a set in ascending order: {2, 4} becomes "[ 2 4 ]" and an empty set "[ ]".
    const auto set = [os](const std::set<std::int32_t>& values) {
        *os << "[";
        for (std::int32_t v : values) *os << " " << v;
        *os << " ]";
    };
    *os << "{langCode \"" << d.langCode << "\", levelIndex " << d.levelIndex << ", coins "
        << d.coins << ", rateUsCounter " << d.rateUsCounter << ", rateUsInhibit " << d.rateUsInhibit
        << ", ballUseSkin ";
    set(d.ballUseSkin);
    *os << ", unlockedBallSkins ";
    set(d.unlockedBallSkins);
    *os << ", unlockedPets ";
    set(d.unlockedPets);
    *os << ", petIndex " << d.petIndex << ", " << d.levelCompletedInfo.size()
        << " completed levels";
    // An empty map has no first or last entry to read. The keys are sorted, so these two are the
    // lowest and the highest level, which shows at once where a long record was cut.
    if (!d.levelCompletedInfo.empty())
        *os << " from " << d.levelCompletedInfo.begin()->first << " to "
            << d.levelCompletedInfo.rbegin()->first;
    *os << "}";
}

namespace {

// Gives the cases one shared folder, emptied before each of them, and small helpers to look into
// it.
class SaveStartUpTest : public ::testing::TestWithParam<SaveCase> {
protected:
    // One folder for the process: the game's save keeps the folder it was first made with.
    static const ScratchFolder& Scratch() {
        // Made by the first call and kept until the process exits, so the path held by the
        // process-wide save stays valid for all cases.
        static const ScratchFolder folder("ballsort-startup-");
        return folder;
    }
    static const fs::path& Folder() { return Scratch().Path(); }
    static fs::path File() { return Folder() / "save.json"; }

    // Removes the previous case's save and any file it had set aside, which SetAside() would
    // otherwise count again.
    void SetUp() override { Scratch().Empty(); }

    // Returns the whole file byte for byte, or an empty string when it cannot be opened.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Matches on the beginning of the name only, because the part after the dash differs from file
    // to file.
    static int SetAside() {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(Folder()))
            n += entry.path().filename().string().starts_with("save.json.corrupt-") ? 1 : 0;
        return n;
    }
};

// Each case goes through a real start: write the file, load it into the process-wide save, bring
// up the main scene and run one frame. The data is compared after that frame, so corrections made
// by the scene count as well as those made by Load. The checks then follow the effects outward,
// from the data to the sound switch, the log, the files set aside and the save on disk.
TEST_P(SaveStartUpTest, TheGameStartsWithWhatTheFileGetsRight) {
    const SaveCase& c = GetParam();
    engine::HeadlessRunner runner;
    // Has to come before GameSave::Instance(), whose first call fixes the folder for the rest of
    // the process.
    engine::Services::App().SetDataFolder(Folder());
    // The process-wide save is made once, from an empty folder; each case then loads its file.
    GameSave& save = GameSave::Instance();
    c.write(File());
    std::error_code ec;
    // The unreadable case links save.json to /proc/self/mem, whose content cannot serve for a
    // comparison. For a link its target is remembered instead, which shows whether the link itself
    // was replaced.
    const bool isLink = fs::is_symlink(File(), ec);
    const std::string before = isLink ? fs::read_symlink(File()).string() : Read(File());
    // Starts after the instance is made and the file is written, so the captured lines come from
    // this case's load and start-up.
    LogCapture log;
    // The instance still holds the previous case's values. Without this reset, a field that Load
    // leaves alone would show the last case's value instead of its default.
    save.data = GameSave::Data{};
    save.data.unlockedPets = {0};
    save.Load();
    MainScene::Register();
    engine::SceneManager::Get().LoadScene(MainScene::NAME);
    runner.Step();

    GameSave::Data expected = Base();
    // Applied to a fresh copy of the base data, so a row names just the fields that differ.
    c.expected(expected);
    EXPECT_EQ(save.data, expected);
    EXPECT_EQ(AudioManager::Instance()->SoundOn(), expected.soundOn)
        << "the main scene plays with the saved sound switch";
    bool said = false;
    for (const LogEntry& e : log.Entries())
        said |= e.level == c.level && e.text.find(c.logged) != std::string::npos;
    EXPECT_TRUE(said) << "no line with \"" << c.logged << "\"";
    // The limit matters for the case with 100000 nines: a line quoting the value whole would be a
    // hundred times too long.
    for (const LogEntry& e : log.Entries())
        EXPECT_LT(e.text.size(), 1000u) << "a log line quotes a huge value whole";
    // Counted before the check below makes a second GameSave, whose constructor moves a damaged
    // file aside and could change the number.
    EXPECT_EQ(SetAside(), c.keptAside ? 1 : 0);
    if (c.after == FileAfter::Untouched) {
        EXPECT_EQ(isLink ? fs::read_symlink(File()).string() : Read(File()), before);
    } else {
        // A new GameSave on the same folder reads the file again, so equality proves that the
        // corrected values were saved and not just held in memory.
        EXPECT_EQ(GameSave(Folder().string() + "/").data, expected)
            << "the file holds what the game plays with";
    }
}

// For cases where only a stray element or key is left out, so that everything in the base data
// survives.
const auto kNoChange = [](GameSave::Data&) {};

// The rows show how far a bad value reaches. A wrong field falls back alone; a bad set element or
// level key is left out and its neighbours stay. A record that is not an object is removed, but
// one whose move count is wrong stays with 0 moves. Cases that repair a damaged value also expect
// the original file to be set aside. The last argument turns each row's name into the test's name,
// so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Saves, SaveStartUpTest,
    ::testing::Values(
        // One value of the wrong kind: that field alone starts from its default.
        SaveCase{"LangCodeNotAString", Text(Replaced("\"pt-BR\"", "7")),
                 [](auto& d) { d.langCode = "en"; }, LogLevel::Error, "langCode (7)", true},
        SaveCase{"LevelIndexAString", Text(Replaced("\"levelIndex\": 3", "\"levelIndex\": \"3\"")),
                 [](auto& d) { d.levelIndex = 0; }, LogLevel::Error, "levelIndex", true},
        SaveCase{"CoinsAFraction", Text(Replaced("45", "45.5")), [](auto& d) { d.coins = 0; },
                 LogLevel::Error, "coins (45.5)", true},
        SaveCase{"CoinsAWholeFloatAreKept", Text(Replaced("45", "321.0")),
                 [](auto& d) { d.coins = 321; }, LogLevel::Info, "caminho: ", false},
        SaveCase{"RateUsCounterABoolean",
                 Text(Replaced("\"rateUsCounter\": 3", "\"rateUsCounter\": true")),
                 [](auto& d) { d.rateUsCounter = 0; }, LogLevel::Error, "rateUsCounter", true},
        SaveCase{"RateUsInhibitANumber",
                 Text(Replaced("\"rateUsInhibit\": true", "\"rateUsInhibit\": 1")),
                 [](auto& d) { d.rateUsInhibit = false; }, LogLevel::Error, "rateUsInhibit", true},
        SaveCase{"BallUseSkinAnObject",
                 Text(Replaced("\"ballUseSkin\": [2]", "\"ballUseSkin\": {\"2\": 1}")),
                 [](auto& d) { d.ballUseSkin = {}; }, LogLevel::Error, "ballUseSkin", true},
        SaveCase{"UnlockedBallSkinsAString", Text(Replaced("[2, 4]", "\"all\"")),
                 [](auto& d) {
                     // The skin in use is readable here, but with the unlocked skins lost, skin 2
                     // is no longer one the player owns, so the choice is cleared too.
                     d.unlockedBallSkins = {};
                     d.ballUseSkin = {};
                 },
                 LogLevel::Error, "unlockedBallSkins", true},
        SaveCase{"UnlockedPetsANumber", Text(Replaced("[0, 1]", "5")),
                 [](auto& d) { d.unlockedPets = {0}; }, LogLevel::Error, "unlockedPets", true},
        SaveCase{"PetIndexAnArray", Text(Replaced("\"petIndex\": 1", "\"petIndex\": [1]")),
                 [](auto& d) { d.petIndex = 0; }, LogLevel::Error, "petIndex", true},
        SaveCase{"LevelCompletedInfoAnArray",
                 Text(Replaced("{\"0\": {\"numberOfMoves\": 6}, \"1\": {\"numberOfMoves\": 11}, "
                               "\"2\": {\"numberOfMoves\": 9}}",
                               "[6, 11, 9]")),
                 [](auto& d) { d.levelCompletedInfo = {}; }, LogLevel::Error, "levelCompletedInfo",
                 true},
        SaveCase{"OneLevelRecordNotAnObject", Text(Replaced("{\"numberOfMoves\": 11}", "11")),
                 [](auto& d) { d.levelCompletedInfo.erase(1); }, LogLevel::Error,
                 "levelCompletedInfo \"1\"", true},
        SaveCase{"OneMoveCountAString",
                 Text(Replaced("\"numberOfMoves\": 11", "\"numberOfMoves\": \"eleven\"")),
                 [](auto& d) { d.levelCompletedInfo[1] = {0}; }, LogLevel::Error, "numberOfMoves",
                 true},
        SaveCase{"SoundOnAString", Text(Replaced("\"soundOn\": false", "\"soundOn\": \"off\"")),
                 [](auto& d) { d.soundOn = true; }, LogLevel::Error, "soundOn (\"off\")", true},
        // Out of range: beyond 32 bits.
        SaveCase{"CoinsBeyond32Bits", Text(Replaced("45", "3000000000")),
                 [](auto& d) { d.coins = 0; }, LogLevel::Error, "coins (3000000000)", true},
        // Out of range: a coin total below zero, down to the smallest 32-bit one.
        SaveCase{"CoinsNegative", Text(Replaced("45", "-5")), [](auto& d) { d.coins = 0; },
                 LogLevel::Error, "coins (-5)", true},
        SaveCase{"CoinsTheSmallest32Bits", Text(Replaced("45", "-2147483648")),
                 [](auto& d) { d.coins = 0; }, LogLevel::Error, "coins (-2147483648)", true},
        SaveCase{"CoinsZeroAreKept", Text(Replaced("45", "0")), [](auto& d) { d.coins = 0; },
                 LogLevel::Info, "caminho: ", false},
        SaveCase{"LevelIndexBelow32Bits",
                 Text(Replaced("\"levelIndex\": 3", "\"levelIndex\": -2147483649")),
                 [](auto& d) { d.levelIndex = 0; }, LogLevel::Error, "levelIndex", true},
        SaveCase{"OnePetBeyond32BitsIsLeftOutAlone", Text(Replaced("[0, 1]", "[0, 1, 1e10]")),
                 kNoChange, LogLevel::Error, "unlockedPets element", true},
        SaveCase{"ALevelKeyBeyond32BitsIsLeftOutAlone",
                 Text(Replaced("\"2\": {", "\"99999999999\": {\"numberOfMoves\": 1}, \"2\": {")),
                 kNoChange, LogLevel::Error, "\"99999999999\"", true},
        SaveCase{"AHugeBadValueIsQuotedShort",
                 Text(Replaced("45", "\"" + std::string(100000, '9') + "\"")),
                 [](auto& d) { d.coins = 0; }, LogLevel::Error, "more bytes", true},
        // A save the game cannot read now may be whole: it stays, and nothing is saved over it.
        SaveCase{"UnreadableFile",
                 [](const fs::path& file) { fs::create_symlink("/proc/self/mem", file); },
                 [](auto& d) {
                     // Nothing could be read, so the base values are replaced as a whole. What
                     // remains is the state the test set before Load, pet 0 included, with the
                     // language in place.
                     d = GameSave::Data{};
                     d.unlockedPets = {0};
                     d.langCode = "en";
                 },
                 LogLevel::Error, "cannot be read", false, FileAfter::Untouched},
        // The translation table lacks the saved language: the choice stays for a later table.
        SaveCase{"LanguageNotInTheTranslationTable", Text(Replaced("\"pt-BR\"", "\"fr\"")),
                 [](auto& d) { d.langCode = "fr"; }, LogLevel::Warning, "tr.json", false},
        // Far more records than the catalogue has levels: the rest go, said in one line.
        SaveCase{"ALargeSave", Text(LargeSave(60000)),
                 [](auto& d) {
                     // This file holds only a language and records, so the base values do not
                     // apply and the other fields keep their defaults.
                     d = GameSave::Data{};
                     d.langCode = "en";
                     d.unlockedPets = {0};
                     // Taken from the catalogue, so the case holds for any number of levels below
                     // 60000. Records 0 to count - 1 stay with their 7 moves and the higher ones
                     // go. No value is malformed, so no file is set aside.
                     const int count = SortBallGameLevelGenerator::Instance().Count();
                     for (int i = 0; i < count; ++i) d.levelCompletedInfo[i] = {7};
                 },
                 LogLevel::Warning, "completion records of levels outside the catalogue", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
