// Reading (field by field), repairing and atomically writing the save file.
#include "play/GameSave.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "core/AtomicFile.h"
#include "core/Log.h"

namespace {

using Json = nlohmann::json;

// Thrown for a document that parses as JSON but is no save at all; the message names the culprit.
struct BadSave final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Collects the names of the values that kept their defaults, for one log line.
class FieldReader final {
public:
    explicit FieldReader(const Json& doc) : doc_(doc) {}

    const Json& Field(const char* key) const {
        static const Json null;
        const auto it = doc_.find(key);
        return it == doc_.end() ? null : *it;
    }

    // Null (and absent) reads as 0. A number with a fractional part, or one outside 32 bits, is
    // no count of ours; 321.0 is 321.
    std::optional<std::int32_t> Int(const Json& value, const std::string& what) {
        if (value.is_null()) return 0;
        constexpr auto lo = std::numeric_limits<std::int32_t>::min();
        constexpr auto hi = std::numeric_limits<std::int32_t>::max();
        if (value.is_number_unsigned()) {
            if (const auto u = value.get<std::uint64_t>(); u <= static_cast<std::uint64_t>(hi))
                return static_cast<std::int32_t>(u);
        } else if (value.is_number_integer()) {
            if (const auto s = value.get<std::int64_t>(); s >= lo && s <= hi)
                return static_cast<std::int32_t>(s);
        } else if (value.is_number_float()) {
            const double d = value.get<double>();
            if (d >= lo && d <= hi && std::trunc(d) == d) return static_cast<std::int32_t>(d);
        }
        Bad(what, value);
        return std::nullopt;
    }

    void Int(const char* key, std::int32_t& out) {
        if (const auto v = Int(Field(key), key)) out = *v;
    }

    // A total that never goes below zero in play: a negative one is as bad as a wrong kind.
    void Total(const char* key, std::int32_t& out) {
        const Json& value = Field(key);
        const auto v = Int(value, key);
        if (v && *v < 0) return Bad(key, value);
        if (v) out = *v;
    }

    // A value of the wrong kind leaves the set empty; a bad element is left out alone.
    void Set(const char* key, std::set<std::int32_t>& out) {
        const Json& value = Field(key);
        if (value.is_null()) return;
        if (!value.is_array()) return Bad(key, value);
        for (const Json& element : value)
            if (const auto v = Int(element, std::string(key) + " element")) out.insert(*v);
    }

    void Levels(std::map<std::int32_t, GameSave::LevelCompletedInfo>& out) {
        const Json& value = Field("levelCompletedInfo");
        if (value.is_null()) return;
        if (!value.is_object()) return Bad("levelCompletedInfo", value);
        for (const auto& [key, info] : value.items()) {
            std::int32_t index = 0;
            const char* end = key.data() + key.size();
            const auto [ptr, ec] = std::from_chars(key.data(), end, index);
            if (key.empty() || ec != std::errc() || ptr != end) {
                faults_.push_back("levelCompletedInfo key \"" + Log::Excerpt(key) +
                                  "\" (not a level index)");
                continue;
            }
            const std::string what = "levelCompletedInfo \"" + key + "\"";
            if (!info.is_object()) {
                Bad(what, info);
                continue;
            }
            GameSave::LevelCompletedInfo entry;
            if (const auto moves = info.find("numberOfMoves"); moves != info.end())
                entry.numberOfMoves = Int(*moves, what + " numberOfMoves").value_or(0);
            out[index] = entry;
        }
    }

    void String(const char* key, std::string& out) {
        const Json& value = Field(key);
        if (value.is_null()) return;
        if (!value.is_string()) return Bad(key, value);
        out = value.get<std::string>();
    }

    void Bool(const char* key, bool& out) {
        const Json& value = Field(key);
        if (value.is_null()) return;
        if (!value.is_boolean()) return Bad(key, value);
        out = value.get<bool>();
    }

    const std::vector<std::string>& Faults() const { return faults_; }

private:
    void Bad(const std::string& what, const Json& value) {
        faults_.push_back(what + " (" + Log::Excerpt(value.dump()) + ")");
    }

    const Json& doc_;
    std::vector<std::string> faults_;
};

// Every field the document gets right; the names of those it does not go to `faults`.
GameSave::Data ReadData(const Json& doc, std::vector<std::string>& faults) {
    if (!doc.is_object()) throw BadSave("the document is not a JSON object");
    GameSave::Data data;
    FieldReader read(doc);
    read.String("langCode", data.langCode);
    read.Int("levelIndex", data.levelIndex);
    read.Total("coins", data.coins);
    read.Int("rateUsCounter", data.rateUsCounter);
    read.Bool("rateUsInhibit", data.rateUsInhibit);
    read.Set("ballUseSkin", data.ballUseSkin);
    read.Set("unlockedBallSkins", data.unlockedBallSkins);
    read.Set("unlockedPets", data.unlockedPets);
    read.Int("petIndex", data.petIndex);
    read.Levels(data.levelCompletedInfo);
    read.Bool("soundOn", data.soundOn);
    faults = read.Faults();
    return data;
}

// The file's text, written straight from the data in the layout of the JSON library's two-space
// dump: building the document first would put a tree node per completed level on the heap at
// every save, and a long game's saves would keep the heap at that high-water mark.
class SaveWriter final {
public:
    std::string Finish() && {
        text_ += "\n}\n";
        return std::move(text_);
    }
    void Field(const char* key, const std::string& value) { Key(key) += Json(value).dump(); }
    void Field(const char* key, std::int32_t value) { Key(key) += std::to_string(value); }
    void Field(const char* key, bool value) { Key(key) += value ? "true" : "false"; }
    void Field(const char* key, const std::set<std::int32_t>& values) {
        std::string& out = Key(key);
        if (values.empty()) {
            out += "[]";
            return;
        }
        const char* separator = "[\n";
        for (std::int32_t v : values) {
            out += separator;
            out += "    " + std::to_string(v);
            separator = ",\n";
        }
        out += "\n  ]";
    }
    void Field(const char* key,
               const std::map<std::int32_t, GameSave::LevelCompletedInfo>& levels) {
        std::string& out = Key(key);
        if (levels.empty()) {
            out += "{}";
            return;
        }
        const char* separator = "{\n";
        for (const auto& [index, info] : levels) {
            out += separator;
            out += "    \"" + std::to_string(index) +
                   "\": {\n      \"numberOfMoves\": " + std::to_string(info.numberOfMoves) +
                   "\n    }";
            separator = ",\n";
        }
        out += "\n  }";
    }

private:
    std::string& Key(const char* key) {
        text_ += text_.empty() ? "{\n  \"" : ",\n  \"";
        text_ += key;
        text_ += "\": ";
        return text_;
    }
    std::string text_;
};

std::string WriteText(const GameSave::Data& data) {
    SaveWriter out;
    out.Field("langCode", data.langCode);
    out.Field("levelIndex", data.levelIndex);
    out.Field("coins", data.coins);
    out.Field("rateUsCounter", data.rateUsCounter);
    out.Field("rateUsInhibit", data.rateUsInhibit);
    out.Field("ballUseSkin", data.ballUseSkin);
    out.Field("unlockedBallSkins", data.unlockedBallSkins);
    out.Field("unlockedPets", data.unlockedPets);
    out.Field("petIndex", data.petIndex);
    out.Field("levelCompletedInfo", data.levelCompletedInfo);
    out.Field("soundOn", data.soundOn);
    return std::move(out).Finish();
}

// The whole file, or the errno of why it could not be read.
int ReadWholeFile(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char buffer[1 << 16];
    int error = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return error;
}

std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
    return out;
}

}  // namespace

GameSave::GameSave(std::string dataFolder) : path_(std::move(dataFolder) + "save.json") {
    Load();
}

void GameSave::Load() {
    const bool partly = Read();
    Repair();
    // The file kept aside, the good part of it becomes the save at once.
    if (partly) Save();
}

bool GameSave::Read() {
    Log::Info("caminho: " + path_);
    unreadable_ = false;
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return false;
    // Only a regular file can be a save; anything else in its place is set aside like a damaged
    // one.
    if (!std::filesystem::is_regular_file(path_, ec)) {
        SetAsideAsDamaged("it is not a file");
        return false;
    }

    std::string text;
    if (const int error = ReadWholeFile(path_, text); error != 0) {
        // The save may be whole and only out of reach for now: leave it for a later run.
        unreadable_ = true;
        Log::Error("Save file " + path_ + " cannot be read (" + std::strerror(error) +
                   "); it is left as it is and this game is not saved");
        return false;
    }
    std::vector<std::string> faults;
    try {
        data = ReadData(Json::parse(text), faults);
    } catch (const Json::exception& e) {
        SetAsideAsDamaged(std::string("it is not valid JSON: ") + Log::Excerpt(e.what()));
        return false;
    } catch (const BadSave& e) {
        SetAsideAsDamaged(std::string("it is not a save: ") + e.what());
        return false;
    }
    if (faults.empty()) {
        Remember(std::move(text));
        return false;
    }
    // The rest of the save is good: keep the original for inspection and go on with the repair.
    const Aside aside = MoveAside();
    Log::Error("Save file " + path_ +
               " has bad values, which start from their defaults: " + Joined(faults) +
               (aside.failure.empty()
                    ? "; the original is kept as " + aside.path
                    : "; the original could not be kept aside (" + aside.failure + ")"));
    return true;
}

void GameSave::Repair() {
    // The string and collections cannot be absent here; what remains is keeping the sets
    // consistent.
    std::erase_if(data.ballUseSkin,
                  [this](std::int32_t c) { return !data.unlockedBallSkins.contains(c); });
    if (data.unlockedPets.empty()) data.unlockedPets.insert(0);
}

GameSave::Aside GameSave::MoveAside() const {
    Aside aside{path_ + ".corrupt-" + TimeStamp(), ""};
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(aside.path, ec); ++n)
        aside.path = path_ + ".corrupt-" + TimeStamp() + "-" + std::to_string(n);
    std::filesystem::rename(path_, aside.path, ec);
    if (ec) {
        aside.failure = ec.message();
    } else if (auto why = AtomicFile::SyncFolderOf(path_)) {
        Log::Warning("Save file moved aside but " + *why);
    }
    return aside;
}

void GameSave::SetAsideAsDamaged(const std::string& why) {
    const Aside aside = MoveAside();
    if (!aside.failure.empty()) {
        Log::Error("Save file " + path_ + " is damaged (" + why +
                   ") and could not be moved aside (" + aside.failure +
                   "); starting from a new game");
        return;
    }
    Log::Error("Save file " + path_ + " is damaged (" + why + "); kept as " + aside.path +
               ", starting from a new game");
}

bool GameSave::Save() const {
    if (unreadable_) return false;
    std::string text = WriteText(data);
    if (StillOnDisk(text)) return true;
    if (const auto why = AtomicFile::Write(path_, text)) {
        Log::Error("Cannot save the game: " + *why);
        return false;
    }
    Remember(std::move(text));
    return true;
}

void GameSave::Remember(std::string text) const {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path_, ec);
    const auto size = ec ? 0 : std::filesystem::file_size(path_, ec);
    if (ec)
        onDisk_.reset();
    else
        onDisk_ = OnDisk{std::move(text), written, size};
}

bool GameSave::StillOnDisk(const std::string& text) const {
    if (!onDisk_ || onDisk_->text != text) return false;
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path_, ec);
    if (ec || written != onDisk_->written) return false;
    const auto size = std::filesystem::file_size(path_, ec);
    return !ec && size == onDisk_->size;
}
