// Command dispatch, the help text and the board, random and solver commands.
#include "app/cli/Cli.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "app/cli/CatalogueCommands.h"
#include "app/cli/CliArgs.h"
#include "app/cli/CliError.h"
#include "core/CustomRandom.h"
#include "core/PositionBudgetExceeded.h"
#include "core/Resources.h"
#include "core/SortBallGameLevelGenerator.h"
#include "core/SortBallModelSolver.h"

namespace cli {

namespace {

// Runs one command line and turns its outcome into an exit code. RunCli strips a leading
// --resources pair, then dispatches on the first word and passes the list on with the command name
// still at index 0. Results go to out, while failures travel as exceptions that RunCli turns into
// a message on err and code 1 or 2. The solve and explore commands share their option parsing and
// a position budget that ends a search by throwing.
constexpr const char* kHelp = R"(ballsort-cli: the ball-sort puzzle core from the command line.

Usage: ballsort-cli [--resources DIR] COMMAND ...

  deal COLORS EMPTY SEED        print the board dealt from a recipe
  rand SEED COUNT [MAX | MIN MAX]
                                print COUNT values of the deal generator: Next(), Next(MAX)
                                or Next(MIN, MAX), one per line
  solve BOARD [--json] [--max-positions N]
                                print the solver's solution: the move count, then per move
                                its canonical form (tube contents) and its tube indexes
  explore BOARD [--json] [--max-positions N]
                                explore every position reachable from BOARD; print the number
                                of cached positions, the solution length and the seconds taken
                                (both stop with exit code 1 after N positions; by default
                                12000000, which takes about 800 MB)
  level INDEX                   print a catalogue recipe and its dealt board
  catalogue generate --seed N [--count N] [--threads N] [--max-positions N] [--out FILE]
                                author a catalogue along the difficulty curve (JSON to FILE or
                                standard output); the same options give the same catalogue
  catalogue verify FILE [--threads N]
                                check that every recipe is solvable in exactly its
                                bestMoveCount moves
  --help                        this text

A BOARD lists its tubes bottom ball first, balls "a" to "z", tubes separated by ",":
"bbaa,abab,," is two mixed tubes and two empty ones. The shipped resources/levels.json was made by
  ballsort-cli catalogue generate --seed 20261223 --count 1050 --out resources/levels.json
(--threads does not change the result).
)";

void RequireCount(const std::vector<std::string>& args, std::size_t min, std::size_t max,
                  const char* usage) {
    // The limits count the command name too: "deal" with its three values needs exactly 4.
    if (args.size() < min || args.size() > max)
        throw CliError(std::string("usage: ballsort-cli ") + usage);
}

struct SearchOptions {
    bool json = false;
    std::uint32_t maxPositions = SortBallModelSolver::DEFAULT_POSITION_BUDGET;
};

// BOARD, then --json and --max-positions N in any order.
SearchOptions ParseSearchOptions(const std::vector<std::string>& args, const char* usage) {
    // At most five: the command, the board, --json, --max-positions and its number.
    RequireCount(args, 2, 5, usage);
    SearchOptions options;
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--json") {
            options.json = true;
        } else if (args[i] == "--max-positions") {
            if (i + 1 >= args.size()) throw CliError("--max-positions needs a number");
            // The increment consumes the number, so the loop does not read it as an option. The
            // lower limit of 1 keeps the cast to unsigned from wrapping.
            options.maxPositions =
                static_cast<std::uint32_t>(ParseInt("--max-positions", args[++i], 1, INT32_MAX));
        } else {
            throw CliError("unknown option '" + args[i] + "'");
        }
    }
    return options;
}

int Deal(const std::vector<std::string>& args, std::ostream& out) {
    RequireCount(args, 4, 4, "deal COLORS EMPTY SEED");
    const int colors = ParseInt("COLORS", args[1], 2, SortBallGameLevelGenerator::MAX_COLORS);
    // Depends on colors, which must be parsed first: together the coloured and empty tubes may not
    // exceed MAX_TUBES.
    const int empty = ParseInt("EMPTY", args[2], 0, SortBallGameLevelGenerator::MAX_TUBES - colors);
    const std::int32_t seed = ParseInt("SEED", args[3], INT32_MIN, INT32_MAX);
    out << SortBallModel(colors, empty, seed).ToString() << '\n';
    return 0;
}

int Rand(const std::vector<std::string>& args, std::ostream& out) {
    RequireCount(args, 3, 5, "rand SEED COUNT [MAX | MIN MAX]");
    CustomRandom random(ParseInt("SEED", args[1], INT32_MIN, INT32_MAX));
    const int count = ParseInt("COUNT", args[2], 0, 10000000);
    // The fourth argument changes its meaning with the count: alone it is MAX, followed by another
    // it is MIN. The error message names it accordingly.
    const std::int32_t a =
        args.size() > 3 ? ParseInt(args.size() == 4 ? "MAX" : "MIN", args[3], INT32_MIN, INT32_MAX)
                        : 0;
    const std::int32_t b = args.size() > 4 ? ParseInt("MAX", args[4], INT32_MIN, INT32_MAX) : 0;
    // Both bounds are checked before the first draw. A MAX of 0 and a MIN equal to MAX are let
    // through.
    if (args.size() == 4 && a < 0) throw CliError("MAX must not be negative, not " + args[3]);
    if (args.size() == 5 && a > b) throw CliError("MIN must not be greater than MAX");
    std::string text;
    for (int i = 0; i < count; ++i) {
        // One generator serves the whole loop, so the lines are successive draws from the seed. A
        // count of 0 prints nothing.
        const std::int32_t v = args.size() == 3   ? random.Next()
                               : args.size() == 4 ? random.Next(a)
                                                  : random.Next(a, b);
        text += std::to_string(v);
        text += '\n';
    }
    out << text;
    return 0;
}

int Solve(const std::vector<std::string>& args, std::ostream& out) {
    const SearchOptions options =
        ParseSearchOptions(args, "solve BOARD [--json] [--max-positions N]");
    const bool json = options.json;
    const SortBallModel board = ParseBoard(args[1]);
    SortBallModelSolver solver(board);
    solver.SetPositionBudget(options.maxPositions);
    const auto moves = solver.Solve();
    // No solution becomes an empty list so that the conversion below works either way. From here
    // only moves tells an unsolvable board from one that needs no moves.
    const std::vector<CanonicalMove> canonical = moves.value_or(std::vector<CanonicalMove>{});
    // Turns the tube contents of each move into tube indexes, starting from the given board. The
    // loops below read both lists with the same i, so they must stay equal in length and order.
    const std::vector<IndexMove> index = board.CanonicalToMove(canonical);
    if (json) {
        nlohmann::ordered_json doc;
        doc["board"] = args[1];
        // null stands for no solution and 0 for a board that is already solved. Both branches are
        // spelled as JSON values because a number and nullptr have no common type.
        doc["moves"] =
            moves ? nlohmann::ordered_json(canonical.size()) : nlohmann::ordered_json(nullptr);
        // A new JSON value is null. Making the arrays here lets a result without moves print []
        // instead.
        doc["canonical"] = nlohmann::ordered_json::array();
        doc["index"] = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < canonical.size(); ++i) {
            doc["canonical"].push_back({canonical[i].from, canonical[i].to});
            doc["index"].push_back({index[i].fromTubeIndex, index[i].toTubeIndex});
        }
        out << doc.dump() << '\n';
        return 0;
    }
    // An unsolvable board is an answer, not a failure, so the exit code is 0 as in the JSON
    // branch.
    if (!moves) {
        out << "no solution\n";
        return 0;
    }
    out << canonical.size() << " moves\n";
    for (std::size_t i = 0; i < canonical.size(); ++i) {
        out << '"' << canonical[i].from << "\" -> \"" << canonical[i].to << "\"  "
            << index[i].fromTubeIndex << " -> " << index[i].toTubeIndex << '\n';
    }
    return 0;
}

int Explore(const std::vector<std::string>& args, std::ostream& out) {
    const SearchOptions options =
        ParseSearchOptions(args, "explore BOARD [--json] [--max-positions N]");
    const bool json = options.json;
    const SortBallModel board = ParseBoard(args[1]);
    // The time covers setting up the solver and building the cache, but not parsing the board or
    // looking it up.
    const auto start = std::chrono::steady_clock::now();
    SortBallModelSolver solver(board);
    solver.SetPositionBudget(options.maxPositions);
    // Explores the reachable positions in full, where Solve only asks for a solution. Running over
    // the budget throws past this function, so no partial count is printed.
    const auto cache = solver.BuildCache();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The start board's node carries the solution length in counter; no node means no solution.
    const auto node = cache->Find(board);
    if (json) {
        nlohmann::ordered_json doc;
        doc["positions"] = cache->Count();
        doc["moves"] =
            node ? nlohmann::ordered_json(node->counter) : nlohmann::ordered_json(nullptr);
        doc["seconds"] = seconds;
        out << doc.dump() << '\n';
        return 0;
    }
    out << "positions: " << cache->Count() << '\n';
    out << "moves: " << (node ? std::to_string(node->counter) : std::string("no solution")) << '\n';
    out << "seconds: " << seconds << '\n';
    return 0;
}

int Level(const std::vector<std::string>& args, std::ostream& out) {
    RequireCount(args, 2, 2, "level INDEX");
    const auto& catalogue = SortBallGameLevelGenerator::Instance();
    // Must come before the index is parsed: with no levels the allowed range would be 0 to -1 and
    // the error would blame the index.
    if (catalogue.Count() == 0) throw CliError("the level catalogue is empty (see the log above)");
    const int index = ParseInt("INDEX", args[1], 0, catalogue.Count() - 1);
    const auto r = catalogue.Level(index);
    out << "level " << index << " (shown as " << index + 1 << "): colors " << r.colors
        << ", emptyTubes " << r.emptyTubes << ", randSeed " << r.randSeed << ", bestMoveCount "
        << r.bestMoveCount << '\n';
    // The board is not stored in the catalogue; it is dealt again from the recipe, as the deal
    // command would do with the same three numbers.
    out << SortBallModel(r.colors, r.emptyTubes, r.randSeed).ToString() << '\n';
    return 0;
}

}  // namespace

int RunCli(const std::vector<std::string>& argsIn, std::ostream& out, std::ostream& err) {
    // A copy, because the --resources pair is cut off the front.
    std::vector<std::string> args = argsIn;
    try {
        // Recognised only as the first argument, and applied before any command can load the
        // catalogue. Without a directory after it, "--resources" falls through and is reported as
        // an unknown command.
        if (args.size() >= 2 && args[0] == "--resources") {
            Resources::SetRoot(args[1]);
            args.erase(args.begin(), args.begin() + 2);
        }
        if (args.empty()) throw CliError("no command given; see ballsort-cli --help");
        const std::string& command = args[0];
        if (command == "--help" || command == "-h" || command == "help") {
            out << kHelp;
            return 0;
        }
        if (command == "deal") return Deal(args, out);
        if (command == "rand") return Rand(args, out);
        if (command == "solve") return Solve(args, out);
        if (command == "explore") return Explore(args, out);
        if (command == "level") return Level(args, out);
        if (command == "catalogue") return Catalogue(args, out, err);
        throw CliError("unknown command '" + command + "'; see ballsort-cli --help");
    } catch (const CliError& e) {
        // This handler has to stand before the one for std::exception, which is a base of CliError
        // and would return 1 instead of 2.
        err << "ballsort-cli: " << e.what() << '\n';
        return 2;
    } catch (const PositionBudgetExceeded& e) {
        // Running out of budget leaves the question open, unlike "no solution", which is printed
        // as a result with code 0.
        err << "ballsort-cli: no answer within " << e.Budget()
            << " positions; the board may have no solution (--max-positions N searches further)\n";
        return 1;
    } catch (const std::exception& e) {
        err << "ballsort-cli: failed: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace cli
