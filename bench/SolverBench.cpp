// ballsort-bench: cache-building speed and bytes per cached position from 4 to 12 colours, solve
// times, and the check that every shipped recipe solves in exactly its bestMoveCount.
//
//   ballsort-bench [curve] [--stress]   one catalogue board per colour count (4 to 12), each in a
//                                       child process so its peak memory is its own; --stress adds
//                                       the stress board (12 colours, 3 empty tubes, seed 0)
//   ballsort-bench stress [BASELINE]    the stress board alone
//   ballsort-bench catalogue [BASELINE] every level's full exploration, timed, with the spread per
//                                       colour and tube count; then the worst hint over every
//                                       position reachable in the 20 levels with most positions
//   ballsort-bench verify [THREADS]     every recipe of resources/levels.json, with solve times
//   ballsort-bench --help               what the commands do
//
// BASELINE is --write-baseline FILE (adds this run's figures to FILE) and/or --baseline FILE
// (prints this run's ratio to the figures in FILE: below 1 is a regression). Instructions per
// position come from the CPU's counters and are left out where the system offers none.
//
// The shipped catalogue was made by
//   ballsort-cli catalogue generate --seed 20261223 --count 1050 --out resources/levels.json
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/cli/CatalogueAuthor.h"
#include "app/cli/CliArgs.h"
#include "app/cli/CliError.h"
#include "bench/BenchBaseline.h"
#include "bench/CatalogueSweep.h"
#include "bench/InstructionCounter.h"
#include "bench/StartupBench.h"
#include "core/Log.h"
#include "core/SortBallGameLevelGenerator.h"
#include "core/SortBallModelSolver.h"

namespace {

using Recipe = SortBallGameLevelGenerator::SortBallLevelConfig;
using Clock = std::chrono::steady_clock;

// Travels through a pipe as raw bytes in MeasureInChild, so it may hold plain numbers only: a
// string or pointer would mean nothing in the parent process.
struct Figures {
    double positions = 0;
    double buildSeconds = 0;
    double solveSeconds = 0;
    double peakBytes = 0;
    // Resident memory just before the build; BytesPerPosition subtracts it from the peak.
    double baseBytes = 0;
    double instructions = 0;  // 0 where the CPU's counters are not available
    // The build's processor time, in the search's own code and in the kernel: on a virtual
    // machine the first touch of fresh memory can cost the kernel a large share of the clock.
    double userSeconds = 0;
    double systemSeconds = 0;
    int moves = 0;
};

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// The first two fields of statm count pages, total size and then resident size, hence the product
// with the page size. An unreadable file gives 0.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Measures one board in a child process and hands the figures back through a pipe.
bool MeasureInChild(const Recipe& r, bool withSolve, Figures* out) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    // The child does all the measuring and leaves through _exit; only the parent goes past the
    // block below.
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(fds[0]);
        Figures f;
        const SortBallModel board(r.colors, r.emptyTubes, r.randSeed);
        // Read once the board exists but before the solver does, so the growth up to the peak is
        // that of the search and its cache.
        f.baseBytes = ResidentBytes();
        InstructionCounter counter;
        rusage before{};
        // Processor time spent so far, subtracted below so that only the build's share remains.
        getrusage(RUSAGE_SELF, &before);
        auto start = Clock::now();
        {
            SortBallModelSolver solver(board);
            // Started after the solver is constructed, so the instruction count covers BuildCache
            // alone, while the clock above also covers the constructor.
            counter.Start();
            const auto cache = solver.BuildCache();
            f.instructions = static_cast<double>(counter.Stop().value_or(0));
            f.buildSeconds = std::chrono::duration<double>(Clock::now() - start).count();
            f.positions = static_cast<double>(cache->Count());
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            // Linux reports ru_maxrss in kilobytes. It is the highest value of the whole process
            // life, so it has to be read before the timed solve below can raise it.
            f.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
            f.userSeconds = Seconds(usage.ru_utime) - Seconds(before.ru_utime);
            f.systemSeconds = Seconds(usage.ru_stime) - Seconds(before.ru_stime);
            const auto node = cache->Find(board);
            // The starting board's own entry in the cache supplies the move count for the table; 0
            // means that the board has no entry.
            f.moves = node ? node->counter : 0;
        }
        if (withSolve) {
            // The first solver and its cache went out of scope with the block above, so this solve
            // starts with a new solver and is timed apart from the build.
            start = Clock::now();
            SortBallModelSolver solver(board);
            (void)solver.Solve();
            f.solveSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
        // The struct is far smaller than a pipe's buffer, so this write completes in one piece
        // even if the parent has not begun to read.
        const bool written = write(fds[1], &f, sizeof f) == static_cast<ssize_t>(sizeof f);
        // _exit skips the flushing of stdio. The table header may still sit in the output buffer
        // copied by fork, and a normal exit would print it a second time.
        _exit(written ? 0 : 1);
    }
    // The parent must drop its own write end, or the read below would never see the end of the
    // pipe when a child dies without writing.
    close(fds[1]);
    const bool ok = read(fds[0], out, sizeof *out) == static_cast<ssize_t>(sizeof *out);
    close(fds[0]);
    int status = 0;
    // Reaps the child after the read. A result counts only when the whole struct arrived and the
    // child also exited with 0, so one killed by a signal is a failure.
    waitpid(pid, &status, 0);
    return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A level's number throughout this bench is its index in this vector, counted from 0.
std::vector<Recipe> ShippedLevels() {
    std::ifstream file(std::string(BALLSORT_RESOURCES_DIR) + "/levels.json");
    std::stringstream text;
    text << file.rdbuf();
    return SortBallGameLevelGenerator::Parse(text.str()).levels;
}

// The column widths match those in PrintRow; change both together.
void PrintHeader() {
    std::printf("%-24s %10s %6s %9s %12s %9s %10s %11s %9s\n", "board", "positions", "moves",
                "build s", "positions/s", "peak MB", "B/position", "instr/pos", "solve ms");
}

// Growth of 200,000,000 bytes over 2,000,000 positions gives 100. The bounds keep the result from
// going negative when the peak reads below the base, and avoid dividing by zero positions.
double BytesPerPosition(const Figures& f) {
    return std::max(0.0, f.peakBytes - f.baseBytes) / std::max(1.0, f.positions);
}

// The peak MB column shows the whole process, base included, whereas B/position counts only the
// growth. A dash stands for an instruction count that could not be taken.
void PrintRow(const char* name, const Figures& f) {
    char instructions[16] = "-";
    if (f.instructions > 0)
        std::snprintf(instructions, sizeof instructions, "%.0f",
                      f.instructions / std::max(1.0, f.positions));
    std::printf("%-24s %10.0f %6d %9.3f %12.0f %9.1f %10.1f %11s %9.1f\n", name, f.positions,
                f.moves, f.buildSeconds, f.positions / std::max(1e-9, f.buildSeconds),
                f.peakBytes / 1048576.0, BytesPerPosition(f), instructions,
                f.solveSeconds * 1000.0);
}

// --baseline FILE and --write-baseline FILE after the command; the baseline is read before
// anything is measured, so a wrong file costs no run.
struct BaselineFiles {
    bool compare = false;
    BenchBaseline then;
    // Empty when no figures are to be written.
    std::string write;
};

bool ParseBaselineFiles(int argc, char** argv, BaselineFiles* files) {
    // Arguments come in pairs after the command at argv[1], so a flag in last place with no file
    // after it is refused.
    for (int i = 2; i < argc; i += 2) {
        const std::string flag = argv[i];
        if (i + 1 >= argc || (flag != "--baseline" && flag != "--write-baseline")) {
            std::fprintf(stderr, "expected --baseline FILE or --write-baseline FILE, not '%s'\n",
                         argv[i]);
            return false;
        }
        if (flag == "--write-baseline") {
            files->write = argv[i + 1];
            continue;
        }
        std::string error;
        // Repeated --baseline files are read into the same object, where a later file overrides
        // equal names; a repeated --write-baseline just keeps the last path.
        if (!files->then.Read(argv[i + 1], &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return false;
        }
        files->compare = true;
    }
    return true;
}

// Prints the ratios to the baseline and writes this run's figures, as asked.
int FinishBaseline(const BaselineFiles& files, const BenchBaseline& now) {
    // The comparison uses figures loaded before the run, so naming the same file for both flags
    // compares with the old values and then updates them.
    if (files.compare) now.PrintRatios(files.then);
    std::string error;
    if (!files.write.empty() && !now.Merge(files.write, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}

// Measures without the separate solve, so the solve column shows 0.0. A failed child ends the
// command before any figure reaches the baseline file.
int Stress(const BaselineFiles& files) {
    Figures f;
    PrintHeader();
    if (!MeasureInChild({12, 3, 0, 0}, false, &f)) return 1;
    PrintRow("stress (12, 3, seed 0)", f);
    std::printf("build processor time: %.3f s user (%.0f positions/s), %.3f s system\n",
                f.userSeconds, f.positions / std::max(1e-9, f.userSeconds), f.systemSeconds);
    BenchBaseline now;
    now.Set("positions_per_second", f.positions / std::max(1e-9, f.buildSeconds));
    now.Set("positions_per_user_second", f.positions / std::max(1e-9, f.userSeconds));
    // BenchBaseline::Read refuses a value that is not above zero, so a build with no measurable
    // growth is stored as 1e-9 to keep the file readable.
    now.Set("bytes_per_position", std::max(1e-9, BytesPerPosition(f)));
    // Left unset without a counter: PrintRatios then skips the figure, and Merge keeps whatever
    // value the file already had.
    if (f.instructions > 0)
        now.Set("instructions_per_position", f.instructions / std::max(1.0, f.positions));
    return FinishBaseline(files, now);
}

// Explores every level once, groups the results by colours and empty tubes for the table, then
// hands the levels with most positions to the hint sweep. Two figures can reach the baseline: one
// group's median time and the worst hint.
int Catalogue(const BaselineFiles& files) {
    const auto levels = ShippedLevels();
    const auto start = Clock::now();
    const auto explored = bench::ExploreCatalogue(levels);
    std::printf("full exploration of %zu levels in %.1f s, one core:\n", explored.size(),
                std::chrono::duration<double>(Clock::now() - start).count());
    std::printf("%-18s %6s %9s %9s %9s %9s %12s %12s\n", "colours + empty", "levels", "min ms",
                "median ms", "p90 ms", "max ms", "median pos.", "max pos.");
    BenchBaseline now;
    for (int colors = 2; colors <= SortBallGameLevelGenerator::MAX_COLORS; ++colors) {
        for (int empty = 0; empty <= SortBallGameLevelGenerator::MAX_TUBES; ++empty) {
            std::vector<double> ms;
            std::vector<double> positions;
            for (const auto& e : explored) {
                // Each exploration carries its level's index, which leads back to the recipe and
                // so to its colour and tube counts.
                const Recipe& r = levels[static_cast<std::size_t>(e.level)];
                if (r.colors != colors || r.emptyTubes != empty) continue;
                ms.push_back(e.seconds * 1000.0);
                positions.push_back(static_cast<double>(e.positions));
            }
            // Combinations that no level uses get no row.
            if (ms.empty()) continue;
            char name[32];
            std::snprintf(name, sizeof name, "%d + %d", colors, empty);
            // Shares 0 and 1 give the smallest and the largest value of the group.
            std::printf("%-18s %6zu %9.2f %9.2f %9.2f %9.2f %12.0f %12.0f\n", name, ms.size(),
                        bench::Quantile(ms, 0), bench::Quantile(ms, 0.5), bench::Quantile(ms, 0.9),
                        bench::Quantile(ms, 1), bench::Quantile(positions, 0.5),
                        bench::Quantile(positions, 1));
            // Only this group is tracked over time; a catalogue without such levels simply records
            // no figure for it.
            if (colors == 12 && empty == 2)
                now.Set("explore_12_colours_2_empty_median_ms", bench::Quantile(ms, 0.5));
        }
    }
    std::vector<bench::Exploration> biggest = explored;
    // Stable, so levels with equal position counts keep their order and the same counts lead to
    // the same selection in each run.
    std::stable_sort(biggest.begin(), biggest.end(),
                     [](const bench::Exploration& a, const bench::Exploration& b) {
                         return a.positions > b.positions;
                     });
    // The minimum matters for a catalogue of fewer than 20 levels: resize would otherwise pad the
    // list with default entries, which all name level 0.
    biggest.resize(std::min<std::size_t>(20, biggest.size()));
    std::vector<int> which;
    for (const auto& e : biggest) which.push_back(e.level);
    const bench::HintSweep hints = bench::SweepHints(levels, which);
    std::printf(
        "hints from every reachable position of the %zu levels with most positions: %zu hints, "
        "median %.1f us, "
        "worst %.2f ms of processor time (level %d, board %s), worst by the clock %.2f ms\n",
        which.size(), hints.hints, hints.medianSeconds * 1e6, hints.worstSeconds * 1000.0,
        hints.worstLevel, hints.worstBoard.c_str(), hints.worstWallSeconds * 1000.0);
    // The floor keeps the stored value above zero, as Read demands.
    now.Set("worst_hint_ms", std::max(1e-6, hints.worstSeconds * 1000.0));
    return FinishBaseline(files, now);
}

// Prints one row per colour count, each with a timed solve as well. The first child that fails
// ends the command with exit code 1, after the rows already printed.
int Curve(bool stress) {
    const auto levels = ShippedLevels();
    PrintHeader();
    for (int colors = 4; colors <= 12; ++colors) {
        // Searching from the back picks the last level in the catalogue with this many colours; a
        // colour count without levels is skipped.
        const auto it = std::find_if(levels.rbegin(), levels.rend(),
                                     [&](const Recipe& r) { return r.colors == colors; });
        if (it == levels.rend()) continue;
        Figures f;
        if (!MeasureInChild(*it, true, &f)) return 1;
        char name[64];
        // Turns the reverse iterator into a forward index: with 5 levels and a match at index 3,
        // rend minus it is 4, and taking off 1 gives 3.
        std::snprintf(name, sizeof name, "level %d (%d colours)",
                      static_cast<int>(levels.rend() - it) - 1, colors);
        PrintRow(name, f);
    }
    if (stress) {
        Figures f;
        if (!MeasureInChild({12, 3, 0, 0}, false, &f)) return 1;
        PrintRow("stress (12, 3, seed 0)", f);
    }
    std::printf(
        "B/position: peak resident memory grown during the build, over cached positions; "
        "one core per build.\n");
    return 0;
}

// Prints each problem on its own line, then a summary.
int Verify(int threads) {
    const auto levels = ShippedLevels();
    const auto start = Clock::now();
    const cli::VerifyReport report = cli::VerifyCatalogue(levels, threads);
    for (const auto& problem : report.problems) std::printf("%s\n", problem.c_str());
    std::printf(
        "checked %d recipes on %d threads in %.1f s: %zu wrong; slowest solve %.1f ms (level %d)\n",
        report.checked, threads, std::chrono::duration<double>(Clock::now() - start).count(),
        report.problems.size(), report.slowestSeconds * 1000.0, report.slowestLevel);
    // Success needs more than an empty problem list: the number checked must equal the catalogue's
    // size, and an empty catalogue fails, since checking nothing proves nothing.
    return report.problems.empty() && report.checked == static_cast<int>(levels.size()) &&
                   !levels.empty()
               ? 0
               : 1;
}

constexpr const char* kUsage =
    "usage: ballsort-bench [curve [--stress] | stress [BASELINE] | catalogue [BASELINE] | verify "
    "[THREADS] | startup [RUNS] [--against GAME] | --help]\n"
    "  curve [--stress]      cache-building speed and memory from 4 to 12 colours, each board in "
    "a\n"
    "                        child process; --stress adds the stress board (12 colours, 3 empty, "
    "seed 0)\n"
    "  stress [BASELINE]     the stress board alone\n"
    "  catalogue [BASELINE]  every level's full exploration, timed, with the spread per colour "
    "and\n"
    "                        tube count; then the worst hint in the 20 levels with most positions\n"
    "  verify [THREADS]      every recipe of resources/levels.json solves in its bestMoveCount, "
    "on\n"
    "                        THREADS threads (1 to 1024; default half the processors)\n"
    "  startup [RUNS]        the game's start-up, launched RUNS times offscreen (1 to 1000, "
    "default 10):\n"
    "                        min and median to the first frame and to the board, and each step;\n"
    "                        --against GAME starts another game binary in turns, for a ratio\n"
    "  --help                this text\n"
    "  BASELINE: --baseline FILE and/or --write-baseline FILE\n";

}  // namespace

// Exit codes: 0 for success, 1 for a measurement or check that failed, 2 for a command line or
// baseline file that could not be used; startup returns its own.
int main(int argc, char** argv) {
    // Info messages are dropped and the rest go to the error stream, so log lines stay out of the
    // tables on standard output. The text is a string_view with no promised terminator, hence the
    // explicit length.
    Log::SetSink([](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    });
    const std::string command = argc > 1 ? argv[1] : "curve";
    if (command == "curve") return Curve(argc > 2 && std::strcmp(argv[2], "--stress") == 0);
    // Lets --stress stand alone, since curve is the default command.
    if (command == "--stress") return Curve(true);
    if (command == "stress" || command == "catalogue") {
        BaselineFiles files;
        if (!ParseBaselineFiles(argc, argv, &files)) return 2;
        return command == "stress" ? Stress(files) : Catalogue(files);
    }
    if (command == "verify") {
        // hardware_concurrency may return 0 when the count is unknown, and half of 1 rounds down
        // to 0; both become 1 thread, while 8 processors give 4.
        int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency() / 2));
        try {
            // Bounded as the command-line tool bounds its --threads.
            if (argc > 2) threads = cli::ParseInt("THREADS", argv[2], 1, 1024);
        } catch (const CliError& e) {
            std::fprintf(stderr, "ballsort-bench: %s\n%s", e.what(), kUsage);
            return 2;
        }
        return Verify(threads);
    }
    if (command == "startup") return bench::StartupCommand(argc, argv);
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // An unknown command gets the usage text on the error stream, unlike --help, which prints it
    // as ordinary output.
    std::fputs(kUsage, stderr);
    return 2;
}
