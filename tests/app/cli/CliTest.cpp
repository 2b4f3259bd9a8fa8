// ballsort-cli prints deals, draws and solutions in its documented forms, rejects bad input with
// exit code 2 and one line, and authors reproducible catalogues that its check accepts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/cli/CatalogueAuthor.h"
#include "app/cli/Cli.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "tests/support/ScratchFolder.h"

namespace {

struct Result {
    int code;
    std::string out;
    std::string err;
};

// Runs the command inside the test process, with string streams in place of the standard ones, so
// the exit code, the output and the error text can each be checked on their own.
Result RunTool(const std::vector<std::string>& args) {
    LogCapture quiet;
    std::ostringstream out;
    std::ostringstream err;
    const int code = cli::RunCli(args, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace

TEST(Cli, DealAndRandPrintTheGeneratorsOutput) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // Exact outputs pin the generator. Tubes are separated by commas, so "bbaa,abab,," is two full
    // tubes and two empty ones. One number after the count is an upper bound and two are a range:
    // bounds 5 and 15 give 12, 13, 12, which is 5 more than the 7, 8, 7 drawn with bound 10. A
    // count of 0 succeeds and prints nothing.
    const std::vector<Case> cases = {
        {{"deal", "2", "2", "0"}, "bbaa,abab,,\n"},
        {{"deal", "3", "2", "1"}, "aabc,bbac,acbc,,\n"},
        {{"rand", "0", "3"}, "1559595546\n1755192844\n1649316166\n"},
        {{"rand", "0", "5", "10"}, "7\n8\n7\n5\n2\n"},
        {{"rand", "0", "3", "5", "15"}, "12\n13\n12\n"},
        {{"rand", "-2147483648", "3"}, "1559595546\n1755192844\n1649316172\n"},
        {{"rand", "0", "0"}, ""},
    };
    for (const auto& c : cases) {
        const Result r = RunTool(c.args);
        EXPECT_EQ(r.code, 0) << c.args[0];
        EXPECT_EQ(r.out, c.out) << c.args[0];
    }
}

TEST(Cli, SolvePrintsCountCanonicalAndIndexMoves) {
    const Result text = RunTool({"solve", "bbaa,abab,,"});
    ASSERT_EQ(text.code, 0);
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')), "6 moves");
    // The same move in both notations: the contents of the two tubes, then their indexes. Tube 0
    // holds "bbaa" and tube 2 is the first empty one.
    EXPECT_NE(text.out.find("\"bbaa\" -> \"\"  0 -> 2\n"), std::string::npos);

    const Result json = RunTool({"solve", "bbaa,abab,,", "--json"});
    ASSERT_EQ(json.code, 0);
    const auto doc = nlohmann::json::parse(json.out);
    EXPECT_EQ(doc["board"], "bbaa,abab,,");
    EXPECT_EQ(doc["moves"], 6);
    EXPECT_EQ(doc["canonical"][0], nlohmann::json::array({"bbaa", ""}));
    EXPECT_EQ(doc["index"][0], nlohmann::json::array({0, 2}));
    EXPECT_EQ(doc["index"].size(), 6u);
    // Checked on the raw text, because nlohmann::json sorts object keys when it parses and the
    // parsed document no longer shows the printed order.
    EXPECT_EQ(json.out.find("{\"board\""), 0u);  // keys in the documented order

    // With no empty tube and different colours on top, neither tube can pour into the other. The
    // JSON form still carries all its keys, with null for the count and empty lists, so a reader
    // can tell this from a solution of 0 moves.
    const auto none = nlohmann::json::parse(RunTool({"solve", "ab,ba", "--json"}).out);
    EXPECT_TRUE(none["moves"].is_null());
    EXPECT_TRUE(none["canonical"].empty());
    EXPECT_TRUE(none["index"].empty());
    EXPECT_EQ(RunTool({"solve", "ab,ba"}).out, "no solution\n");
}

TEST(Cli, ExploreReportsPositionsMovesAndSeconds) {
    const Result r = RunTool({"explore", "bdca,bcad,cdbc,aabd,,", "--json"});
    ASSERT_EQ(r.code, 0);
    const auto doc = nlohmann::json::parse(r.out);
    EXPECT_GT(doc["positions"].get<int>(), 0);
    EXPECT_EQ(doc["moves"], 14);
    EXPECT_GE(doc["seconds"].get<double>(), 0.0);
    const Result text = RunTool({"explore", "bdca,bcad,cdbc,aabd,,"});
    // The position count comes from the JSON run, so both runs must explore equally many
    // positions. The match stops before the seconds value, which differs from run to run.
    EXPECT_NE(text.out.find("positions: " + std::to_string(doc["positions"].get<int>()) +
                            "\nmoves: 14\nseconds: "),
              std::string::npos);
}

// Running out of budget is exit code 1, apart from the 2 for bad arguments, and leaves the output
// stream empty so that a script never takes a partial answer for a result.
TEST(Cli, ASearchBeyondItsPositionBudgetEndsWithOneAndSaysSo) {
    for (const char* command : {"solve", "explore"}) {
        const Result r = RunTool({command, "bdca,bcad,cdbc,aabd,,", "--max-positions", "50"});
        EXPECT_EQ(r.code, 1) << command;
        EXPECT_TRUE(r.out.empty()) << command;
        EXPECT_EQ(r.err,
                  "ballsort-cli: no answer within 50 positions; the board may have no solution "
                  "(--max-positions N searches further)\n")
            << command;
    }
    // The same board with a larger budget is solved in 14 moves, so it was the limit of 50 that
    // ended the runs above.
    const Result enough =
        RunTool({"solve", "bdca,bcad,cdbc,aabd,,", "--max-positions", "100000", "--json"});
    EXPECT_EQ(enough.code, 0) << enough.err;
    EXPECT_EQ(nlohmann::json::parse(enough.out)["moves"], 14);
}

TEST(Cli, BadArgumentsAndBoardsExitWithTwoAndOneLine) {
    // Covers missing, unknown, malformed and out-of-range arguments. For example, 99999999999
    // doesn't fit a 32-bit seed, "9", "5" is a range whose lower bound is above its upper one, and
    // 40 commas make 41 empty tubes.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"fly"},
        {"deal", "2", "2"},
        {"deal", "two", "2", "0"},
        {"deal", "27", "2", "0"},
        {"deal", "1", "2", "0"},
        {"deal", "2", "2", "99999999999"},
        {"rand", "0", "3", "-1"},
        {"rand", "0", "3", "9", "5"},
        {"solve"},
        {"solve", ""},
        {"solve", "aB,,"},
        {"solve", "aaaaa,,"},
        {"solve", "ab,,", "--xml"},
        {"solve", std::string(40, ',')},
        {"explore", "a b"},
        {"explore", "ab,,", "--max-positions"},
        {"explore", "ab,,", "--max-positions", "0"},
        {"solve", "ab,,", "--json", "--max-positions", "many"},
        {"level", "-1"},
        {"level", "100000"},
        {"catalogue"},
        {"catalogue", "generate", "--count", "5"},
        {"catalogue", "generate", "--seed", "x"},
        {"catalogue", "verify", "/nonexistent/levels.json"},
    };
    for (const auto& args : cases) {
        const Result r = RunTool(args);
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_EQ(r.code, 2) << joined;
        EXPECT_TRUE(r.out.empty()) << joined;
        // Must stop the test before the next check: on empty text find gives npos, and size() - 1
        // wraps round to the same value, so the comparison would pass.
        ASSERT_FALSE(r.err.empty()) << joined;
        // The first newline is also the last character, which means exactly one line, properly
        // ended.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << joined << ": " << r.err;
    }
    EXPECT_NE(RunTool({"solve", "aB,,"}).err.find("unknown ball character 'B'"), std::string::npos);
    EXPECT_NE(RunTool({"solve", "aaaaa,,"}).err.find("more than 4 balls"), std::string::npos);
    EXPECT_NE(RunTool({"solve", ""}).err.find("empty"), std::string::npos);
}

TEST(Cli, HelpNamesTheCommandsAndTheCatalogueRecipe) {
    const Result r = RunTool({"--help"});
    EXPECT_EQ(r.code, 0);
    // The last entry pins the seed and count of the catalogue recipe, so changing either in the
    // help text must be matched here.
    for (const char* word : {"deal", "rand", "solve", "explore", "level", "catalogue generate",
                             "catalogue verify", "--seed 20261223 --count 1050"})
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
}

TEST(Cli, LevelPrintsTheRecipeAndItsBoard) {
    // The level command reads its recipe from the packaged resources, so their folder must be set
    // before the tool runs.
    Resources::SetRoot(BALLSORT_RESOURCES_DIR);
    const Result r = RunTool({"level", "0"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("level 0 (shown as 1): colors 2, emptyTubes 2"), std::string::npos);
}

// Recipes may depend on the seed but not on how the work is divided: 1 and 4 threads must agree
// for seed 7, while seed 8 must give something else.
TEST(CatalogueAuthor, SameSeedGivesTheSameCatalogueOnAnyThreadCount) {
    LogCapture quiet;
    cli::AuthorOptions options;
    options.seed = 7;
    options.count = 5;
    options.threads = 1;
    const auto one = cli::AuthorCatalogue(options, nullptr);
    options.threads = 4;
    EXPECT_EQ(cli::AuthorCatalogue(options, nullptr), one);
    options.seed = 8;
    EXPECT_NE(cli::AuthorCatalogue(options, nullptr), one);
    ASSERT_EQ(one.size(), 5u);
    EXPECT_EQ(one[0].colors, 2);
    EXPECT_EQ(one[1].colors, 3);
    EXPECT_TRUE(cli::VerifyCatalogue(one, 4).problems.empty());
}

// The loop shows that the count never falls from one level to the next. With 2 at the first level
// and 12 at the last, this keeps all 1050 levels between 2 and 12 colours.
TEST(CatalogueAuthor, ColoursRiseSlowlyFromTheTutorialToTwelve) {
    EXPECT_EQ(cli::ColorsForLevel(0, 1050), 2);
    EXPECT_EQ(cli::ColorsForLevel(1, 1050), 3);
    EXPECT_EQ(cli::ColorsForLevel(2, 1050), 4);
    EXPECT_EQ(cli::ColorsForLevel(1049, 1050), 12);
    for (int i = 1; i < 1050; ++i)
        EXPECT_LE(cli::ColorsForLevel(i - 1, 1050), cli::ColorsForLevel(i, 1050));
}

TEST(CatalogueAuthor, GenerateWritesTheFileAndVerifyChecksEveryRecipe) {
    const ScratchFolder dir("ballsort-cli-test-");
    const std::string file = (dir / "levels.json").string();

    const Result made =
        RunTool({"catalogue", "generate", "--seed", "3", "--count", "4", "--out", file});
    ASSERT_EQ(made.code, 0) << made.err;
    // No temporary file may remain beside the catalogue once it has been written.
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    const Result few = RunTool({"catalogue", "verify", file});
    EXPECT_EQ(few.code, 1);  // every recipe right, but fewer than the game needs
    EXPECT_NE(few.out.find("checked 4 recipes: 0 wrong"), std::string::npos);
    EXPECT_NE(few.err.find("fewer than 200"), std::string::npos);

    // 200 copies of one correct recipe just reach the minimum length, so verification accepts
    // repeated recipes.
    nlohmann::json doc = nlohmann::json::array();
    for (int i = 0; i < 200; ++i)
        doc.push_back({{"colors", 3}, {"emptyTubes", 2}, {"randSeed", 1}, {"bestMoveCount", 9}});
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool reads it.
    std::ofstream(file) << doc.dump();
    const Result good = RunTool({"catalogue", "verify", file, "--threads", "3"});
    EXPECT_EQ(good.code, 0) << good.err;

    // One wrong entry among 200 is enough to fail, and the message gives its index counted from 0.
    doc[5]["bestMoveCount"] = 10;
    std::ofstream(file) << doc.dump();
    const Result bad = RunTool({"catalogue", "verify", file});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("level 5: bestMoveCount 10 but the solver finds 9 moves"),
              std::string::npos);
}
