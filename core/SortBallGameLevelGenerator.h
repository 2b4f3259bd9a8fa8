// The level catalogue: recipes read from the "levels" resource, and the authoring of new ones.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonBase.h"

class SortBallGameLevelGenerator final : public SingletonBase<SortBallGameLevelGenerator> {
public:
    // A level recipe; the board is dealt from it by SortBallModel::Setup.
    struct SortBallLevelConfig {
        std::int32_t colors = 0;
        std::int32_t emptyTubes = 0;
        std::int32_t randSeed = 0;
        std::int32_t bestMoveCount =
            0;  // length of the solution the solver finds from the dealt board
        bool operator==(const SortBallLevelConfig&) const = default;
    };

    // What reading a catalogue text gave: the recipes that could be read, in order, and one line
    // per problem found (the text is not valid JSON, an element is not a recipe, ...).
    struct ParseResult {
        std::vector<SortBallLevelConfig> levels;
        std::vector<std::string> problems;
    };

    static constexpr int EXPECTED_LEVELS = 200;  // the first-levels cash total is taken over these
    static constexpr int MAX_COLORS = 26;        // one letter per colour
    static constexpr int MAX_TUBES = 32;         // what the solver handles
    // What the game can show: a ball picture per colour, and two rows of seven tubes (a third
    // row would fall below the view). The command-line tool works to the wider limits above.
    static constexpr int PLAYABLE_COLORS = 12;
    static constexpr int PLAYABLE_TUBES = 14;

    struct Limits {
        int maxColors;
        int maxTubes;
    };
    static constexpr Limits TOOL_LIMITS{MAX_COLORS, MAX_TUBES};
    static constexpr Limits GAME_LIMITS{PLAYABLE_COLORS, PLAYABLE_TUBES};

    // A catalogue read from the given text (nothing: the file is missing), named by fileName in
    // its log lines; recipes beyond the limits are named in the log and left out, like any
    // recipe that cannot be read. The instance reads the "levels" resource with the game's
    // limits, so that it holds the levels the game plays.
    SortBallGameLevelGenerator(std::string_view fileName, const std::optional<std::string>& text,
                               Limits limits = TOOL_LIMITS);

    static ParseResult Parse(std::string_view text, Limits limits = TOOL_LIMITS);
    // One recipe per line, in the resource's format.
    static std::string ToJson(const std::vector<SortBallLevelConfig>& levels);

    SortBallLevelConfig Level(int level) const;  // std::out_of_range outside the catalogue
    int Count() const { return static_cast<int>(levels.size()); }
    const std::vector<SortBallLevelConfig>& Levels() const { return levels; }

    // Appends qty solvable recipes, seeds drawn from the platform's random source.
    void Generate(int qty, int colors, int emptyTubes);
    // The same with a given source, so that a catalogue can be rebuilt exactly.
    void Generate(int qty, int colors, int emptyTubes, std::mt19937_64& random);
    // A seed drawn uniformly from -2147483648 to 2147483646, the same on every platform.
    static std::int32_t DrawSeed(std::mt19937_64& random);

private:
    friend class SingletonBase<SortBallGameLevelGenerator>;
    SortBallGameLevelGenerator();

    std::vector<SortBallLevelConfig> levels;
};
