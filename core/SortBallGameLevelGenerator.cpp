// Loading the catalogue with its log lines and data checks, its JSON form, and recipe authoring.
#include "core/SortBallGameLevelGenerator.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/Log.h"
#include "core/Resources.h"
#include "core/SortBallModel.h"
#include "core/SortBallModelSolver.h"

namespace {

// The order matters: ReadRecipe stores the value of key i at index i and then fills the struct by
// position, so these must follow the field order of SortBallLevelConfig. ToJson spells the same
// names out itself, so a renamed key has to change in both places.
const char* const kKeys[] = {"colors", "emptyTubes", "randSeed", "bestMoveCount"};

// Used for log messages. When no resource is found it falls back to the default path, so the error
// about a missing catalogue still names a file.
std::string ResourceFileName() {
    const auto path = Resources::Find("levels", {".json", ".txt"});
    return path ? path->string() : (Resources::Root() / "levels.json").string();
}

// Why an element is not a usable recipe, or nothing when it is one.
std::optional<std::string> ReadRecipe(const nlohmann::json& element,
                                      SortBallGameLevelGenerator::Limits limits,
                                      SortBallGameLevelGenerator::SortBallLevelConfig& out) {
    if (!element.is_object()) return "is not an object";
    std::int32_t values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const auto it = element.find(kKeys[i]);
        if (it == element.end()) return std::string("has no \"") + kKeys[i] + "\"";
        // Signed and unsigned integers both pass, but a number written as 3.0 is a float to the
        // parser and is refused.
        if (!it->is_number_integer()) return std::string("\"") + kKeys[i] + "\" is not an integer";
        const auto value = it->get<std::int64_t>();
        // Unsigned values are compared in their own type, because the conversion to int64 above
        // can wrap: 18446744073709551615 becomes -1, which the signed range check below would
        // accept.
        if (it->is_number_unsigned() &&
            it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX))
            return std::string("\"") + kKeys[i] + "\" is out of range";
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            return std::string("\"") + kKeys[i] + "\" is out of range";
        values[i] = static_cast<std::int32_t>(value);
    }
    // Filled before the limits are checked, so out holds a usable recipe only when the function
    // returns nothing. randSeed has no limit beyond fitting 32 bits.
    out = {values[0], values[1], values[2], values[3]};
    if (out.colors < 2 || out.colors > limits.maxColors)
        return "has \"colors\" outside 2 to " + std::to_string(limits.maxColors);
    if (out.emptyTubes < 0 || out.colors + out.emptyTubes > limits.maxTubes)
        return "has \"emptyTubes\" below 0 or more than " + std::to_string(limits.maxTubes) +
               " tubes in all";
    if (out.bestMoveCount < 1) return "has \"bestMoveCount\" below 1";
    return std::nullopt;
}

}  // namespace

SortBallGameLevelGenerator::SortBallGameLevelGenerator()
    : SortBallGameLevelGenerator(ResourceFileName(), Resources::LoadText("levels"), GAME_LIMITS) {}

// Bad data does not stop construction: missing, empty or malformed text leaves levels empty, and a
// bad element costs only itself. Each case is logged.
SortBallGameLevelGenerator::SortBallGameLevelGenerator(std::string_view fileName,
                                                       const std::optional<std::string>& text,
                                                       Limits limits) {
    Log::Info("CARREGANDO LEVELS DO RESOURCE");
    const std::string file(fileName);
    if (!text) {
        Log::Error("Level catalogue " + file +
                   " is missing or cannot be read; there are no levels.");
    } else if (text->empty()) {
        Log::Error("Level catalogue " + file + " is empty; there are no levels.");
    } else {
        ParseResult parsed = Parse(*text, limits);
        for (const auto& problem : parsed.problems)
            Log::Error("Level catalogue " + file + ": " + problem);
        levels = std::move(parsed.levels);
    }
    Log::Info("Número de níveis atual: " + std::to_string(levels.size()));
    if (Count() < EXPECTED_LEVELS) {
        Log::Error("Level catalogue " + file + " holds " + std::to_string(levels.size()) +
                   " recipes, fewer than " + std::to_string(EXPECTED_LEVELS) +
                   "; the cash total covers those present.");
    }
    // Summed in 64 bits, since two large move counts could already overflow 32. Recipes past
    // EXPECTED_LEVELS do not count.
    std::int64_t total = 0;
    for (std::size_t i = 0; i < levels.size() && i < static_cast<std::size_t>(EXPECTED_LEVELS); ++i)
        total += levels[i].bestMoveCount;
    Log::Info("Level 200 total cash: " + std::to_string(total));
}

SortBallGameLevelGenerator::ParseResult SortBallGameLevelGenerator::Parse(std::string_view text,
                                                                          Limits limits) {
    ParseResult result;
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        result.problems.push_back(std::string("not valid JSON (") + e.what() + ")");
        return result;
    }
    // An object also has a size, so without this check the loop below would run on it with numeric
    // indices, which throw for anything but an array.
    if (!document.is_array()) {
        result.problems.push_back("not a JSON array of recipes");
        return result;
    }
    for (std::size_t i = 0; i < document.size(); ++i) {
        SortBallLevelConfig recipe;
        if (const auto problem = ReadRecipe(document[i], limits, recipe)) {
            // The number is the element's place in the document, not in levels. Later recipes
            // close the gap: if element 3 is bad, element 4 becomes level 3.
            result.problems.push_back("element " + std::to_string(i) + " " + *problem +
                                      "; it is left out");
        } else {
            result.levels.push_back(recipe);
        }
    }
    return result;
}

// Written by hand to keep one recipe per line and the keys in this order; the library's default
// object would sort them by name. An empty list still gives a valid empty array.
std::string SortBallGameLevelGenerator::ToJson(const std::vector<SortBallLevelConfig>& recipes) {
    std::string out = "[\n";
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const auto& r = recipes[i];
        out += "  {\"colors\": " + std::to_string(r.colors) +
               ", \"emptyTubes\": " + std::to_string(r.emptyTubes) +
               ", \"randSeed\": " + std::to_string(r.randSeed) +
               ", \"bestMoveCount\": " + std::to_string(r.bestMoveCount) + "}";
        out += i + 1 < recipes.size() ? ",\n" : "\n";
    }
    out += "]\n";
    return out;
}

// Levels count from zero, so the last valid index is Count() - 1.
SortBallGameLevelGenerator::SortBallLevelConfig SortBallGameLevelGenerator::Level(int level) const {
    if (level < 0 || level >= Count())
        throw std::out_of_range("Level index " + std::to_string(level) +
                                " is outside the catalogue of " + std::to_string(levels.size()) +
                                " levels");
    return levels[static_cast<std::size_t>(level)];
}

// The standard fixes the output of mt19937_64 but not that of its distributions, hence the plain
// remainder.
std::int32_t SortBallGameLevelGenerator::DrawSeed(std::mt19937_64& random) {
    // 4294967295 values from INT32_MIN up to INT32_MAX - 1; reduced by hand so every platform
    // agrees.
    const std::uint64_t offset = random() % 4294967295ull;
    // Added in 64 bits and then narrowed: offset 0 gives -2147483648 and the largest, 4294967294,
    // gives 2147483646.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(INT32_MIN) +
                                     static_cast<std::int64_t>(offset));
}

void SortBallGameLevelGenerator::Generate(int qty, int colors, int emptyTubes) {
    std::random_device device;
    // Two 32-bit draws fill the 64-bit seed; the cast comes first because a 32-bit value cannot be
    // shifted by 32. For repeatable recipes, call the other overload with a generator seeded by
    // the caller.
    std::mt19937_64 random((static_cast<std::uint64_t>(device()) << 32) | device());
    Generate(qty, colors, emptyTubes, random);
}

void SortBallGameLevelGenerator::Generate(int qty, int colors, int emptyTubes,
                                          std::mt19937_64& random) {
    // Counts accepted boards, not attempts: a seed whose board has no solution is dropped and
    // another drawn, so the call returns only after qty successes. A qty of zero or less adds
    // nothing.
    for (int added = 0; added < qty;) {
        const std::int32_t seed = DrawSeed(random);
        const SortBallModel board(colors, emptyTubes, seed);
        SortBallModelSolver solver(board);
        if (const auto moves = solver.Solve()) {
            // The board itself is not kept, only what rebuilds it and the length of the solution
            // found. Recipes go after those already loaded, so existing level indices stay valid.
            levels.push_back({colors, emptyTubes, seed, static_cast<std::int32_t>(moves->size())});
            ++added;
        }
    }
}
