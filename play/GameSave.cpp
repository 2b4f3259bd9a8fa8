// Reading, repairing and atomically writing the save file.
#include "play/GameSave.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/Log.h"

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Thrown for a document that parses as JSON but is no save; the message names the culprit.
struct BadSave final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::int32_t ReadInt(const Json& value, const std::string& what) {
    if (value.is_null()) return 0;
    if (value.is_number_integer()) {
        // Unsigned and signed 64-bit forms both land here; anything outside 32 bits is no save of ours.
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return static_cast<std::int32_t>(u);
        } else {
            const auto s = value.get<std::int64_t>();
            if (s >= std::numeric_limits<std::int32_t>::min() && s <= std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int32_t>(s);
        }
    }
    throw BadSave(what + " is not a 32-bit integer");
}

std::set<std::int32_t> ReadSet(const Json& value, const std::string& what) {
    std::set<std::int32_t> out;
    if (value.is_null()) return out;
    if (!value.is_array()) throw BadSave(what + " is not an array");
    for (const Json& element : value) out.insert(ReadInt(element, what + " element"));
    return out;
}

std::int32_t ReadLevelKey(const std::string& key) {
    std::int32_t index = 0;
    const char* end = key.data() + key.size();
    const auto [ptr, ec] = std::from_chars(key.data(), end, index);
    if (key.empty() || ec != std::errc() || ptr != end)
        throw BadSave("levelCompletedInfo key \"" + key + "\" is not a level index");
    return index;
}

GameSave::Data ReadData(const Json& doc) {
    if (!doc.is_object()) throw BadSave("the document is not a JSON object");
    GameSave::Data data;
    // Keys missing from the file keep their zero value; unknown keys are ignored.
    const auto field = [&doc](const char* key) -> const Json& {
        static const Json null;
        const auto it = doc.find(key);
        return it == doc.end() ? null : *it;
    };
    if (const Json& v = field("langCode"); !v.is_null()) {
        if (!v.is_string()) throw BadSave("langCode is not a string");
        data.langCode = v.get<std::string>();
    }
    data.levelIndex = ReadInt(field("levelIndex"), "levelIndex");
    data.coins = ReadInt(field("coins"), "coins");
    data.rateUsCounter = ReadInt(field("rateUsCounter"), "rateUsCounter");
    if (const Json& v = field("rateUsInhibit"); !v.is_null()) {
        if (!v.is_boolean()) throw BadSave("rateUsInhibit is not true or false");
        data.rateUsInhibit = v.get<bool>();
    }
    data.ballUseSkin = ReadSet(field("ballUseSkin"), "ballUseSkin");
    data.unlockedBallSkins = ReadSet(field("unlockedBallSkins"), "unlockedBallSkins");
    data.unlockedPets = ReadSet(field("unlockedPets"), "unlockedPets");
    data.petIndex = ReadInt(field("petIndex"), "petIndex");
    if (const Json& v = field("levelCompletedInfo"); !v.is_null()) {
        if (!v.is_object()) throw BadSave("levelCompletedInfo is not an object");
        for (const auto& [key, info] : v.items()) {
            if (!info.is_object()) throw BadSave("levelCompletedInfo \"" + key + "\" is not an object");
            GameSave::LevelCompletedInfo entry;
            if (const auto moves = info.find("numberOfMoves"); moves != info.end())
                entry.numberOfMoves = ReadInt(*moves, "numberOfMoves of level " + key);
            data.levelCompletedInfo[ReadLevelKey(key)] = entry;
        }
    }
    return data;
}

OrderedJson WriteData(const GameSave::Data& data) {
    OrderedJson doc = OrderedJson::object();
    doc["langCode"] = data.langCode;
    doc["levelIndex"] = data.levelIndex;
    doc["coins"] = data.coins;
    doc["rateUsCounter"] = data.rateUsCounter;
    doc["rateUsInhibit"] = data.rateUsInhibit;
    doc["ballUseSkin"] = OrderedJson::array();
    for (std::int32_t c : data.ballUseSkin) doc["ballUseSkin"].push_back(c);
    doc["unlockedBallSkins"] = OrderedJson::array();
    for (std::int32_t c : data.unlockedBallSkins) doc["unlockedBallSkins"].push_back(c);
    doc["unlockedPets"] = OrderedJson::array();
    for (std::int32_t p : data.unlockedPets) doc["unlockedPets"].push_back(p);
    doc["petIndex"] = data.petIndex;
    OrderedJson levels = OrderedJson::object();
    for (const auto& [index, info] : data.levelCompletedInfo)
        levels[std::to_string(index)] = OrderedJson{{"numberOfMoves", info.numberOfMoves}};
    doc["levelCompletedInfo"] = std::move(levels);
    return doc;
}

bool ReadWholeFile(const std::string& path, std::string& text) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();  // an empty file leaves `in` good and `out` empty: the parser rejects it
    if (in.bad()) return false;
    text = std::move(out).str();
    return true;
}

std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

GameSave::GameSave(std::string dataFolder) : path_(std::move(dataFolder) + "save.json") {
    Load();
    Repair();
}

void GameSave::Load() {
    Log::Info("caminho: " + path_);
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return;

    std::string text;
    if (!ReadWholeFile(path_, text)) {
        MoveAside("the file cannot be read");
        return;
    }
    try {
        data = ReadData(Json::parse(text));
    } catch (const Json::exception& e) {
        MoveAside(std::string("it is not valid JSON: ") + e.what());
    } catch (const BadSave& e) {
        MoveAside(std::string("it is not a save: ") + e.what());
    }
}

void GameSave::Repair() {
    // The string and collections cannot be absent here; what remains is keeping the sets consistent.
    std::erase_if(data.ballUseSkin, [this](std::int32_t c) { return !data.unlockedBallSkins.contains(c); });
    if (data.unlockedPets.empty()) data.unlockedPets.insert(0);
}

void GameSave::MoveAside(const std::string& why) const {
    std::string aside = path_ + ".corrupt-" + TimeStamp();
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(aside, ec); ++n)
        aside = path_ + ".corrupt-" + TimeStamp() + "-" + std::to_string(n);
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        Log::Error("Save file " + path_ + " is damaged (" + why + ") and could not be moved aside (" +
                   ec.message() + "); starting from a new game");
        return;
    }
    Log::Error("Save file " + path_ + " is damaged (" + why + "); kept as " + aside +
               ", starting from a new game");
}

bool GameSave::Save() const {
    return WriteTemporary(WriteData(data).dump(2) + "\n") && ReplaceWithTemporary();
}

bool GameSave::WriteTemporary(const std::string& text) const {
    const std::string tmp = TemporaryPath();
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Cannot save the game to " + tmp + ": " + std::strerror(errno));
        return false;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename makes it the save, or a power cut could leave
    // an empty file in its place.
    const bool ok = written == text.size() && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!ok) {
        Log::Error("Cannot save the game to " + tmp + ": " + std::strerror(error));
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
    }
    return ok;
}

bool GameSave::ReplaceWithTemporary() const {
    std::error_code ec;
    std::filesystem::rename(TemporaryPath(), path_, ec);
    if (ec) {
        Log::Error("Cannot save the game to " + path_ + ": " + ec.message());
        return false;
    }
    return true;
}
