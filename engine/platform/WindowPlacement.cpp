// Reading, checking, writing and fitting the window's remembered placement.
#include "engine/platform/WindowPlacement.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "core/AtomicFile.h"
#include "core/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The faults of one file, for a single log line.
class Checker final {
public:
    // Keeps a reference, so the document must outlive the checker.
    explicit Checker(const Json& doc) : doc_(doc) {}

    // A whole number within lo..hi (hi not negative); absent is nothing, without a fault.
    std::optional<int> Int(const char* key, long long lo, long long hi) {
        const auto it = doc_.find(key);
        if (it == doc_.end()) return std::nullopt;
        // The reader gives a number without a sign as unsigned: 0 to hi, and then checked as
        // signed.
        if (it->is_number_unsigned()) {
            const auto u = it->get<unsigned long long>();
            // The upper bound is tested first, while still unsigned: 18446744073709551615 cast to
            // long long would be -1 and pass for a coordinate.
            if (u <= static_cast<unsigned long long>(hi) && static_cast<long long>(u) >= lo)
                return static_cast<int>(u);
        } else if (it->is_number_integer()) {
            if (const auto v = it->get<long long>(); v >= lo && v <= hi) return static_cast<int>(v);
        }
        // Reached by numbers out of range and by other types: a string, null, or 540.0, which the
        // reader holds as floating point.
        Bad(key, *it);
        return std::nullopt;
    }

    // Both or neither: one of a pair alone is no use and is said so.
    template <typename Pair>
    std::optional<Pair> Both(const char* a, const char* b, long long lo, long long hi) {
        // Int gives nothing both for an absent key and for a bad value, so presence is asked
        // separately. A lone "width" reports "height (missing)"; a "height" of "x" beside it
        // reports just the bad value.
        const bool hasA = doc_.contains(a), hasB = doc_.contains(b);
        const auto first = Int(a, lo, hi);
        const auto second = Int(b, lo, hi);
        if (hasA != hasB) faults_.push_back(std::string(hasA ? b : a) + " (missing)");
        if (!first || !second) return std::nullopt;
        return Pair{*first, *second};
    }

    // Absent is false without a fault; 1 or "true" is false with one.
    bool Bool(const char* key) {
        const auto it = doc_.find(key);
        if (it == doc_.end()) return false;
        if (it->is_boolean()) return it->get<bool>();
        Bad(key, *it);
        return false;
    }

    // An empty result means no faults, which is how Parse decides whether to log.
    std::string Faults() const {
        std::string out;
        for (const std::string& f : faults_) out += (out.empty() ? "" : ", ") + f;
        return out;
    }

private:
    void Bad(const char* key, const Json& value) {
        faults_.push_back(std::string(key) + " (" + Log::Excerpt(value.dump()) + ")");
    }

    const Json& doc_;
    std::vector<std::string> faults_;
};

// Half the int range, 1073741823, leaves room to add a side of up to MOST_SIDE without overflowing
// int.
constexpr long long kMostCoordinate = std::numeric_limits<int>::max() / 2;

// Length shared by two spans, 0 when they are apart: 100 to 640 and 0 to 540 share 540 - 100 =
// 440.
long long Overlap(long long a0, long long a1, long long b0, long long b1) {
    return std::max(0LL, std::min(a1, b1) - std::max(a0, b0));
}

}  // namespace

WindowPlacement WindowPlacement::Read(const std::filesystem::path& file) {
    std::error_code ec;
    // A missing file is normal and gives no log line; an error while looking also counts as
    // missing here.
    if (!std::filesystem::exists(file, ec)) return {};
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Warning("Window file " + file.string() +
                     " is not a file; the window opens at its default size");
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    // An empty file sets the fail bit on text, not on in, so it passes the check below and Parse
    // reports it as damaged.
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        Log::Warning("Window file " + file.string() +
                     " cannot be read; the window opens at its default size");
        return {};
    }
    return Parse(text.str(), file.string());
}

WindowPlacement WindowPlacement::Parse(std::string_view text, const std::string& source) {
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::exception& e) {
        Log::Warning("Window file " + source + " is damaged (" + Log::Excerpt(e.what()) +
                     "); the window opens at its default size");
        return {};
    }
    // Valid JSON such as 5 or [] parses without an exception, so the kind of value needs its own
    // check.
    if (!doc.is_object()) {
        Log::Warning("Window file " + source +
                     " is damaged (not a JSON object); the window opens at its default size");
        return {};
    }
    Checker check(doc);
    WindowPlacement placement;
    // The pairs are judged apart: a bad width loses the height too, but the position is kept.
    placement.size = check.Both<Size>("width", "height", LEAST_SIDE, MOST_SIDE);
    placement.position = check.Both<Point>("x", "y", -kMostCoordinate, kMostCoordinate);
    placement.fullScreen = check.Bool("fullScreen");
    if (const std::string faults = check.Faults(); !faults.empty())
        Log::Warning("Window file " + source + " has bad values, which are left out: " + faults);
    return placement;
}

std::string WindowPlacement::ToJson() const {
    // The ordered kind writes keys as inserted; plain Json would sort them. Unset pairs are left
    // out, which Parse reads back as absent, without a fault.
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    if (size) {
        doc["width"] = size->width;
        doc["height"] = size->height;
    }
    if (position) {
        doc["x"] = position->x;
        doc["y"] = position->y;
    }
    doc["fullScreen"] = fullScreen;
    return doc.dump(2) + "\n";
}

bool WindowPlacement::Write(const std::filesystem::path& file) const {
    // A result here means failure and carries the reason; none means the file was written.
    if (const auto why = AtomicFile::Write(file, ToJson())) {
        Log::Warning("Cannot keep the window's size: " + *why);
        return false;
    }
    return true;
}

WindowPlacement WindowPlacement::FittedTo(const std::vector<Area>& displays) const {
    if (displays.empty()) return *this;
    WindowPlacement fitted = *this;
    const Area* on = nullptr;
    if (size && position) {
        // Starting at 0 with a strict comparison, a display that shares nothing is not chosen, and
        // a tie keeps the earlier one. A window at x 1800, 540 wide, shares 120 columns with a
        // display ending at 1920 and 420 with the next, so at equal heights the second wins.
        long long most = 0;
        for (const Area& a : displays) {
            // The far edges are summed as long long because x plus width could overflow int in a
            // placement that did not come from Parse.
            const long long shared =
                Overlap(position->x, static_cast<long long>(position->x) + size->width, a.x,
                        static_cast<long long>(a.x) + a.width) *
                Overlap(position->y, static_cast<long long>(position->y) + size->height, a.y,
                        static_cast<long long>(a.y) + a.height);
            if (shared > most) {
                most = shared;
                on = &a;
            }
        }
    }
    // Also taken when size or position is unset, as the overlap needs both.
    if (!on) {
        fitted.position.reset();  // off every display: the window opens centred on the first
        on = &displays.front();
    }
    // Shrinking comes before moving: a window wider than the display would put the upper bound
    // below the lower one, which std::clamp does not allow.
    if (fitted.size) {
        fitted.size->width = std::min(fitted.size->width, std::max(on->width, 1));
        fitted.size->height = std::min(fitted.size->height, std::max(on->height, 1));
    }
    if (fitted.position && fitted.size) {
        // On a display from 0 to 1920 a window 540 wide may start at 1380 at most, so x 1800
        // becomes 1380.
        fitted.position->x =
            std::clamp(fitted.position->x, on->x, on->x + on->width - fitted.size->width);
        fitted.position->y =
            std::clamp(fitted.position->y, on->y, on->y + on->height - fitted.size->height);
    }
    return fitted;
}

}  // namespace engine
