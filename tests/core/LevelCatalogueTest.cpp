// The catalogue loads its recipes with the documented log lines, reports bad data without losing
// the good recipes, authors solvable recipes, and the shipped catalogue holds what it claims.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "core/Log.h"
#include "core/SortBallGameLevelGenerator.h"
#include "core/SortBallModelSolver.h"

namespace {

using Recipe = SortBallGameLevelGenerator::SortBallLevelConfig;

// The braces fill colors, emptyTubes, randSeed and bestMoveCount in that order. The seed is the
// index, so no two recipes are equal and a reordered list would fail a comparison. The move counts
// cycle 5, 6, 7, 8, which adds up to 26 for every four recipes.
std::vector<Recipe> Recipes(int count) {
    std::vector<Recipe> out;
    for (int i = 0; i < count; ++i) out.push_back({3, 2, i, 5 + i % 4});
    return out;
}

// Matches a substring, and only in entries logged as errors; the same words at Info level do not
// count.
bool HasErrorWith(const LogCapture& log, const std::string& part) {
    for (const auto& e : log.Entries())
        if (e.level == LogLevel::Error && e.text.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(LevelCatalogue, LoadsTwoHundredRecipesAndLogsTheirCashTotal) {
    const auto recipes = Recipes(200);
    // Fifty cycles of 26 give 1300 here. The total is summed in 64 bits and compared as text, so
    // the logged number must match digit for digit.
    std::int64_t sum = 0;
    for (const auto& r : recipes) sum += r.bestMoveCount;
    // The capture has to exist before the catalogue, because the constructor does the logging.
    LogCapture log;
    const SortBallGameLevelGenerator catalogue("levels.json",
                                               SortBallGameLevelGenerator::ToJson(recipes));
    EXPECT_EQ(catalogue.Count(), 200);
    EXPECT_EQ(catalogue.Levels(), recipes);
    const auto entries = log.Entries();
    // Exactly three entries: a full catalogue logs no error beside its usual lines. This is an
    // ASSERT because the next checks index into the list.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, "CARREGANDO LEVELS DO RESOURCE");
    EXPECT_EQ(entries[1].text, "Número de níveis atual: 200");
    EXPECT_EQ(entries[2].text, "Level 200 total cash: " + std::to_string(sum));
}

TEST(LevelCatalogue, SumsOnlyTheFirstTwoHundred) {
    auto recipes = Recipes(201);
    // The extra recipe gets a value that cannot hide: the first two hundred sum to 1300, and
    // counting this one too would give 2300.
    recipes.back().bestMoveCount = 1000;
    LogCapture log;
    const SortBallGameLevelGenerator catalogue("levels.json",
                                               SortBallGameLevelGenerator::ToJson(recipes));
    std::int64_t sum = 0;
    for (int i = 0; i < 200; ++i) sum += recipes[static_cast<std::size_t>(i)].bestMoveCount;
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Level 200 total cash: " + std::to_string(sum)));
    // More than two hundred recipes is no shortage, so the error about having fewer must stay
    // away.
    EXPECT_FALSE(HasErrorWith(log, "fewer"));
}

TEST(LevelCatalogue, LevelReturnsACopyAndRejectsIndexesOutside) {
    LogCapture log;
    const SortBallGameLevelGenerator catalogue("levels.json",
                                               SortBallGameLevelGenerator::ToJson(Recipes(3)));
    // Changing the returned recipe must leave the catalogue's own one alone, which the second read
    // at the same index shows.
    Recipe copy = catalogue.Level(1);
    copy.colors = 9;
    EXPECT_NE(copy, catalogue.Level(1));
    EXPECT_EQ(catalogue.Level(1).colors, 3);
    EXPECT_THROW(catalogue.Level(-1), std::out_of_range);
    // With three recipes the valid indexes are 0 to 2, so 3 is the first one past the end.
    EXPECT_THROW(catalogue.Level(3), std::out_of_range);
}

TEST(LevelCatalogue, BadResourcesAreReportedWithTheFileAndTheProblem) {
    struct Case {
        // No value stands for a resource that could not be found, which is reported differently
        // from one that is there but empty.
        std::optional<std::string> text;
        int count;
        std::string problem;
    };
    // The last case mixes a bad element with a good one: the number 7 is reported and the recipe
    // after it still loads, hence a count of 1.
    const std::vector<Case> cases = {
        {std::nullopt, 0, "missing"},
        {std::string(), 0, "is empty"},
        {std::string("[{\"colors\": 3,"), 0, "not valid JSON"},
        {std::string("{\"colors\": 3}"), 0, "not a JSON array"},
        // found by fuzz_levels: a number too large for a double threw past the loader
        {std::string("[{\"colors\": 2, \"randSeed\": -1700e003129}]"), 0, "not valid JSON"},
        {std::string(
             "[7, {\"colors\": 4, \"emptyTubes\": 2, \"randSeed\": 7, \"bestMoveCount\": 14}]"),
         1, "element 0 is not an object"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so an error from an earlier case cannot satisfy a later
        // one.
        LogCapture log;
        const SortBallGameLevelGenerator catalogue("/data/levels.json", c.text);
        EXPECT_EQ(catalogue.Count(), c.count) << c.problem;
        EXPECT_TRUE(HasErrorWith(log, "/data/levels.json")) << c.problem;
        EXPECT_TRUE(HasErrorWith(log, c.problem)) << c.problem;
        // The shortage is reported on top of the specific problem, even when one recipe survived.
        EXPECT_TRUE(HasErrorWith(log, "fewer than 200")) << c.problem;
        EXPECT_TRUE(
            log.Contains(LogLevel::Info, "Número de níveis atual: " + std::to_string(c.count)));
    }
}

TEST(LevelCatalogue, KeepsTheReadableRecipesInOrderAndNamesEachBadOne) {
    // Elements 0 and 4 are good. Between them, one lacks a field, one has a seed of 2^32, which
    // does not fit in 32 bits, and one has 40 colours.
    const std::string text =
        "[{\"colors\": 3, \"emptyTubes\": 2, \"randSeed\": 1, \"bestMoveCount\": 9},"
        " {\"colors\": 3, \"emptyTubes\": 2, \"randSeed\": 1},"
        " {\"colors\": 3, \"emptyTubes\": 2, \"randSeed\": 4294967296, \"bestMoveCount\": 9},"
        " {\"colors\": 40, \"emptyTubes\": 2, \"randSeed\": 1, \"bestMoveCount\": 9},"
        " {\"colors\": 4, \"emptyTubes\": 2, \"randSeed\": 7, \"bestMoveCount\": 14}]";
    const auto parsed = SortBallGameLevelGenerator::Parse(text);
    EXPECT_EQ(parsed.levels, (std::vector<Recipe>{{3, 2, 1, 9}, {4, 2, 7, 14}}));
    ASSERT_EQ(parsed.problems.size(), 3u);
    // Problems name the element's place in the JSON array, counted from 0 with the bad ones
    // included, so the message leads straight to the entry.
    EXPECT_NE(parsed.problems[0].find("element 1 has no \"bestMoveCount\""), std::string::npos);
    EXPECT_NE(parsed.problems[1].find("element 2 \"randSeed\" is out of range"), std::string::npos);
    EXPECT_NE(parsed.problems[2].find("element 3 has \"colors\" outside"), std::string::npos);

    LogCapture log;
    const SortBallGameLevelGenerator catalogue("levels.json", text);
    // 9 + 14 = 23, from the two recipes kept.
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "Level 200 total cash: 23"));  // over the recipes present
}

TEST(LevelCatalogue, GenerateAppendsSolvableRecipesReproduciblyFromASeed) {
    LogCapture log;
    SortBallGameLevelGenerator a("levels.json", std::string("[]"));
    SortBallGameLevelGenerator b("levels.json", std::string("[]"));
    // Two engines with equal seeds, one for each catalogue; sharing one would hand the second
    // catalogue later draws and different recipes.
    std::mt19937_64 ra(99);
    std::mt19937_64 rb(99);
    a.Generate(4, 4, 2, ra);
    b.Generate(4, 4, 2, rb);
    ASSERT_EQ(a.Count(), 4);
    EXPECT_EQ(a.Levels(), b.Levels());
    for (const auto& r : a.Levels()) {
        const SortBallModel board(r.colors, r.emptyTubes, r.randSeed);
        SortBallModelSolver solver(board);
        // Rebuilds the board from the recipe alone and solves it again, so the stored count must
        // belong to the board that its seed produces.
        EXPECT_EQ(static_cast<int>(solver.Solve()->size()), r.bestMoveCount);
    }
}

// The bound is strict: INT32_MAX itself must not be drawn.
TEST(LevelCatalogue, DrawnSeedsStayBelowTheLargestValue) {
    std::mt19937_64 random(5);
    for (int i = 0; i < 100000; ++i)
        EXPECT_LT(SortBallGameLevelGenerator::DrawSeed(random), INT32_MAX);
}

TEST(ShippedCatalogue, RisesFromTheTutorialToTwelveColours) {
    std::ifstream file(BALLSORT_RESOURCES_DIR "/levels.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto parsed = SortBallGameLevelGenerator::Parse(text.str());
    EXPECT_TRUE(parsed.problems.empty());
    const auto& levels = parsed.levels;
    // Also guards the indexing below, which needs at least two levels.
    ASSERT_GE(levels.size(), 1000u);
    EXPECT_EQ(levels[0].colors, 2);
    EXPECT_EQ(levels[1].colors, 3);
    // Neighbours may have equal colours; only a drop fails.
    for (std::size_t i = 1; i < levels.size(); ++i)
        EXPECT_GE(levels[i].colors, levels[i - 1].colors) << i;
    EXPECT_EQ(levels.back().colors, 12);
}

TEST(ShippedCatalogue, ASeededSampleSolvesInExactlyItsBestMoveCount) {
    // Every recipe is checked by "ballsort-cli catalogue verify" in the benchmark; here a sample.
    std::ifstream file(std::string(BALLSORT_RESOURCES_DIR) + "/levels.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto levels = SortBallGameLevelGenerator::Parse(text.str()).levels;
    // An empty list would make size() - 1 wrap around and the modulo below divide by zero.
    ASSERT_FALSE(levels.empty());
    // The fixed seed and the plain modulo pick the same levels on every platform for a given
    // catalogue size; a standard distribution may differ between libraries.
    std::mt19937_64 random(20261223);
    // The first two levels and the last are always tried; the twelve drawn ones may repeat.
    std::vector<std::size_t> sample = {0, 1, levels.size() - 1};
    for (int i = 0; i < 12; ++i)
        sample.push_back(static_cast<std::size_t>(random() % levels.size()));
    for (const std::size_t i : sample) {
        const auto& r = levels[i];
        const SortBallModel board(r.colors, r.emptyTubes, r.randSeed);
        SortBallModelSolver solver(board);
        const auto moves = solver.Solve();
        // Stops before an unsolved board's empty result is dereferenced.
        ASSERT_TRUE(moves.has_value()) << "level " << i;
        EXPECT_EQ(static_cast<int>(moves->size()), r.bestMoveCount) << "level " << i;
    }
}

TEST(LevelCatalogue, TheGameLeavesOutRecipesItCannotShowAndTheToolKeepsThem) {
    // Each recipe tests one limit. 12 + 2 is 14 tubes, exactly at both limits, and stays. 13 + 1
    // is also 14 tubes, so only its colours fail. 10 + 5 has allowed colours but makes 15 tubes.
    const std::vector<Recipe> recipes = {
        {12, 2, 1, 30}, {13, 1, 2, 30}, {10, 5, 3, 30}, {4, 2, 4, 9}};
    const std::string text = SortBallGameLevelGenerator::ToJson(recipes);
    {
        LogCapture log;
        const SortBallGameLevelGenerator game("levels.json", text,
                                              SortBallGameLevelGenerator::GAME_LIMITS);
        EXPECT_EQ(game.Levels(), (std::vector<Recipe>{recipes[0], recipes[3]}));
        EXPECT_TRUE(HasErrorWith(
            log, "levels.json: element 1 has \"colors\" outside 2 to 12; it is left out"));
        EXPECT_TRUE(HasErrorWith(
            log, "levels.json: element 2 has \"emptyTubes\" below 0 or more than 14 tubes"));
    }
    LogCapture log;
    // Without the limits argument all four recipes load, and Parse on its own agrees.
    const SortBallGameLevelGenerator tool("levels.json", text);
    EXPECT_EQ(tool.Levels(), recipes);
    EXPECT_EQ(SortBallGameLevelGenerator::Parse(text).levels, recipes);
}
