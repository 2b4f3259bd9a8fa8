// ballsort-bench: cache-building speed and bytes per cached position from 4 to 12 colours, solve
// times, and the check that every shipped recipe solves in exactly its bestMoveCount.
//
//   ballsort-bench [curve] [--stress]   one catalogue board per colour count (4 to 12), each in a
//                                       child process so its peak memory is its own; --stress adds
//                                       the stress board (12 colours, 3 empty tubes, seed 0)
//   ballsort-bench stress               the stress board alone
//   ballsort-bench verify [THREADS]     every recipe of resources/levels.json, with solve times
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
#include "core/Log.h"
#include "core/SortBallGameLevelGenerator.h"
#include "core/SortBallModelSolver.h"

namespace {

using Recipe = SortBallGameLevelGenerator::SortBallLevelConfig;
using Clock = std::chrono::steady_clock;

struct Figures {
    double positions = 0;
    double buildSeconds = 0;
    double solveSeconds = 0;
    double peakBytes = 0;
    double baseBytes = 0;
    int moves = 0;
};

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
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(fds[0]);
        Figures f;
        const SortBallModel board(r.colors, r.emptyTubes, r.randSeed);
        f.baseBytes = ResidentBytes();
        auto start = Clock::now();
        {
            SortBallModelSolver solver(board);
            const auto cache = solver.BuildCache();
            f.buildSeconds = std::chrono::duration<double>(Clock::now() - start).count();
            f.positions = static_cast<double>(cache->Count());
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            f.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
            const auto node = cache->Find(board);
            f.moves = node ? node->counter : 0;
        }
        if (withSolve) {
            start = Clock::now();
            SortBallModelSolver solver(board);
            (void)solver.Solve();
            f.solveSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
        const bool written = write(fds[1], &f, sizeof f) == static_cast<ssize_t>(sizeof f);
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    const bool ok = read(fds[0], out, sizeof *out) == static_cast<ssize_t>(sizeof *out);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<Recipe> ShippedLevels() {
    std::ifstream file(std::string(BALLSORT_RESOURCES_DIR) + "/levels.json");
    std::stringstream text;
    text << file.rdbuf();
    return SortBallGameLevelGenerator::Parse(text.str()).levels;
}

void PrintHeader() {
    std::printf("%-24s %10s %6s %9s %12s %9s %10s %9s\n", "board", "positions", "moves", "build s", "positions/s",
                "peak MB", "B/position", "solve ms");
}

void PrintRow(const char* name, const Figures& f) {
    const double grown = std::max(0.0, f.peakBytes - f.baseBytes);
    std::printf("%-24s %10.0f %6d %9.3f %12.0f %9.1f %10.1f %9.1f\n", name, f.positions, f.moves, f.buildSeconds,
                f.positions / std::max(1e-9, f.buildSeconds), f.peakBytes / 1048576.0,
                grown / std::max(1.0, f.positions), f.solveSeconds * 1000.0);
}

int Curve(bool stress) {
    const auto levels = ShippedLevels();
    PrintHeader();
    for (int colors = 4; colors <= 12; ++colors) {
        const auto it = std::find_if(levels.rbegin(), levels.rend(), [&](const Recipe& r) { return r.colors == colors; });
        if (it == levels.rend()) continue;
        Figures f;
        if (!MeasureInChild(*it, true, &f)) return 1;
        char name[64];
        std::snprintf(name, sizeof name, "level %d (%d colours)", static_cast<int>(levels.rend() - it) - 1, colors);
        PrintRow(name, f);
    }
    if (stress) {
        Figures f;
        if (!MeasureInChild({12, 3, 0, 0}, false, &f)) return 1;
        PrintRow("stress (12, 3, seed 0)", f);
    }
    std::printf("B/position: peak resident memory grown during the build, over cached positions; "
                "one core per build.\n");
    return 0;
}

int Verify(int threads) {
    const auto levels = ShippedLevels();
    const auto start = Clock::now();
    const cli::VerifyReport report = cli::VerifyCatalogue(levels, threads);
    for (const auto& problem : report.problems) std::printf("%s\n", problem.c_str());
    std::printf("checked %d recipes on %d threads in %.1f s: %zu wrong; slowest solve %.1f ms (level %d)\n",
                report.checked, threads, std::chrono::duration<double>(Clock::now() - start).count(),
                report.problems.size(), report.slowestSeconds * 1000.0, report.slowestLevel);
    return report.problems.empty() && report.checked == static_cast<int>(levels.size()) && !levels.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Log::SetSink([](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    });
    const std::string command = argc > 1 ? argv[1] : "curve";
    if (command == "curve") return Curve(argc > 2 && std::strcmp(argv[2], "--stress") == 0);
    if (command == "--stress") return Curve(true);
    if (command == "stress") {
        Figures f;
        PrintHeader();
        if (!MeasureInChild({12, 3, 0, 0}, false, &f)) return 1;
        PrintRow("stress (12, 3, seed 0)", f);
        return 0;
    }
    if (command == "verify") {
        const int threads = argc > 2 ? std::max(1, std::atoi(argv[2]))
                                     : static_cast<int>(std::max(1u, std::thread::hardware_concurrency() / 2));
        return Verify(threads);
    }
    std::fprintf(stderr, "usage: ballsort-bench [curve [--stress] | stress | verify [THREADS]]\n");
    return 2;
}
