// Options of the catalogue commands, writing the catalogue safely and reporting the check.
#include "app/cli/CatalogueCommands.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/cli/CatalogueAuthor.h"
#include "app/cli/CliArgs.h"
#include "app/cli/CliError.h"
#include "core/AtomicFile.h"
#include "core/Log.h"

namespace cli {

namespace {

// The solver logs one line per search; thousands of them would bury the report.
class QuietSolverLog final {
public:
    // SetSink hands back the sink it replaces, which becomes previous_. The new sink drops Info
    // lines and forwards the rest. It holds a pointer to this object, which therefore must not be
    // copied or outlived by the sink.
    QuietSolverLog()
        : previous_(Log::SetSink([this](LogLevel level, std::string_view text) {
              if (level != LogLevel::Info && previous_) previous_(level, text);
          })) {}
    // Runs on exceptions too, so a failed command still gets the old sink back. Nested guards have
    // to end in reverse order for the same reason.
    ~QuietSolverLog() { Log::SetSink(previous_); }
    QuietSolverLog(const QuietSolverLog&) = delete;
    QuietSolverLog& operator=(const QuietSolverLog&) = delete;

private:
    Log::Sink previous_;
};

int DefaultThreads() {
    // hardware_concurrency may return 0 when the number is unknown; one thread is used then.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Covers the full 64-bit range, which ParseInt cannot return. A minus sign, trailing characters as
// in "12x" and a value too large for 64 bits are all refused.
std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw CliError("--seed must be a non-negative integer, not '" + text + "'");
    return value;
}

int Generate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    AuthorOptions options;
    options.threads = DefaultThreads();
    bool seeded = false;
    std::string outFile;
    // Options come in name and value pairs after "catalogue generate", hence the step of two. When
    // an option is repeated the last value wins.
    for (std::size_t i = 2; i < args.size(); i += 2) {
        const std::string& name = args[i];
        if (i + 1 >= args.size()) throw CliError("option " + name + " needs a value");
        const std::string& value = args[i + 1];
        if (name == "--seed") {
            options.seed = ParseSeed(value);
            seeded = true;
        } else if (name == "--count") {
            // The upper limit also bounds the deal index in AuthorCatalogue: 100000 levels with 8
            // candidates make 800000, well within an int.
            options.count = ParseInt("--count", value, 2, 100000);
        } else if (name == "--threads") {
            options.threads = ParseInt("--threads", value, 1, 1024);
        } else if (name == "--max-positions") {
            options.maxPositions = ParseInt("--max-positions", value, 1, INT32_MAX);
        } else if (name == "--out") {
            outFile = value;
        } else {
            throw CliError("unknown option '" + name + "' for catalogue generate");
        }
    }
    // options.seed has a default, so only the flag can tell a given seed from none. Checked before
    // the long solving starts.
    if (!seeded)
        throw CliError(
            "catalogue generate needs --seed N, so that the catalogue can be made again");
    // Has to stay alive while AuthorCatalogue solves. Progress goes to err, which leaves out with
    // nothing but the JSON when there is no --out.
    const QuietSolverLog quiet;
    const auto levels =
        AuthorCatalogue(options, [&](const std::string& line) { err << line << '\n'; });
    const std::string json = SortBallGameLevelGenerator::ToJson(levels);
    if (outFile.empty()) {
        out << json;
        return 0;
    }
    // Beside the target, synced and renamed: an interrupted run or a power cut never leaves half
    // a catalogue.
    if (const auto why = AtomicFile::Write(outFile, json)) {
        // A failed write is not a wrong command line, so it returns 1 instead of throwing
        // CliError, which would give 2.
        err << "ballsort-cli: " << *why << '\n';
        return 1;
    }
    err << "wrote " << levels.size() << " recipes to " << outFile << '\n';
    return 0;
}

int Verify(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Three arguments are "catalogue verify FILE"; the option and its number make five.
    if (args.size() != 3 && args.size() != 5)
        throw CliError("usage: ballsort-cli catalogue verify FILE [--threads N]");
    int threads = DefaultThreads();
    if (args.size() == 5) {
        if (args[3] != "--threads")
            throw CliError("unknown option '" + args[3] + "' for catalogue verify");
        threads = ParseInt("--threads", args[4], 1, 1024);
    }
    std::ifstream file(args[2], std::ios::binary);
    if (!file) throw CliError("cannot read the catalogue file " + args[2]);
    std::ostringstream text;
    text << file.rdbuf();
    const auto parsed = SortBallGameLevelGenerator::Parse(text.str());
    // Faults found in parsing do not stop the check: the recipes that Parse did return are still
    // solved, so one run reports both kinds.
    for (const auto& problem : parsed.problems) err << args[2] << ": " << problem << '\n';
    const QuietSolverLog quiet;
    const VerifyReport report = VerifyCatalogue(parsed.levels, threads);
    for (const auto& problem : report.problems) err << args[2] << ": " << problem << '\n';
    out << "checked " << report.checked << " recipes: " << report.problems.size() << " wrong";
    // slowestLevel stays -1 when there was no recipe to solve, and the timing is then left out.
    if (report.slowestLevel >= 0)
        out << "; slowest solve " << report.slowestSeconds << " s (level " << report.slowestLevel
            << ")";
    out << '\n';
    if (parsed.levels.size() <
        static_cast<std::size_t>(SortBallGameLevelGenerator::EXPECTED_LEVELS))
        err << args[2] << ": holds " << parsed.levels.size() << " recipes, fewer than "
            << SortBallGameLevelGenerator::EXPECTED_LEVELS << '\n';
    // A catalogue passes only without parse faults, without solver mismatches and with at least
    // the expected number of levels. A longer one is accepted.
    const bool ok = parsed.problems.empty() && report.problems.empty() &&
                    parsed.levels.size() >=
                        static_cast<std::size_t>(SortBallGameLevelGenerator::EXPECTED_LEVELS);
    return ok ? 0 : 1;
}

}  // namespace

int Catalogue(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Guards the reads of args[1] below. The whole list is passed on, so both commands find their
    // own arguments from index 2.
    if (args.size() < 2) throw CliError("usage: ballsort-cli catalogue generate|verify ...");
    if (args[1] == "generate") return Generate(args, out, err);
    if (args[1] == "verify") return Verify(args, out, err);
    throw CliError("unknown catalogue command '" + args[1] + "'; use generate or verify");
}

}  // namespace cli
