// Launches the game with its start-up trace on, reads the trace and prints the summary.
#include "bench/StartupBench.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/cli/CliArgs.h"
#include "app/cli/CliError.h"
#include "bench/StartupSteps.h"
#include "core/StartupTrace.h"

// Measures how long game binaries take from launch to their first frame and to the board, by
// running each as a child process and reading the trace it writes. StartupCommand turns the
// arguments into a list of games and a run count, and RunStartupBench sends the games in turns
// through LaunchOnce. Each launch empties the one scratch folder, writes a save, spawns the child
// with the trace path in its environment and waits for it to end, so launches must not overlap.
// Steps from good starts go to Summarise, whose figures PrintSummary prints.
extern char** environ;

namespace bench {

namespace {

// Enough for the loading scene's half-second steps and the board, on a busy machine.
constexpr const char* kFrames = "60";
// The timeout message in LaunchOnce spells this limit out as a minute, so the two change together.
constexpr auto kLongestStart = std::chrono::seconds(60);
constexpr int kDefaultRuns = 10;
// A player some way in: the tutorial levels are behind, the level select has pages to fill.
constexpr int kSavedLevel = 20;

// A file that cannot be opened gives an empty string, so a start that left no trace has no steps
// and is reported as one without a board.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A save of a player who has won every level before `level`.
void WriteSave(const std::filesystem::path& folder, int level) {
    std::ofstream out(folder / "save.json");
    out << "{\"langCode\":\"en\",\"levelIndex\":" << level
        << ",\"coins\":120,\"levelCompletedInfo\":{";
    // Level 2 writes entries "0" and "1" with a comma only before the second; level 0 leaves the
    // object empty.
    for (int i = 0; i < level; ++i)
        out << (i ? "," : "") << '"' << i << "\":{\"numberOfMoves\":20}";
    out << "}}\n";
}

// The environment of this process without the variables the bench sets, then those.
std::vector<std::string> ChildEnvironment(const std::filesystem::path& trace) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry = *e;
        // An inherited copy has to go, because with two entries of one name it is not certain
        // which one the child would read. The "=" in each prefix keeps variables whose names
        // merely begin the same way.
        if (entry.starts_with("SDL_VIDEODRIVER=") || entry.starts_with("SDL_AUDIODRIVER=") ||
            entry.starts_with(std::string(StartupTrace::ENVIRONMENT_VARIABLE) + "="))
            continue;
        env.emplace_back(entry);
    }
    env.emplace_back("SDL_VIDEODRIVER=offscreen");
    env.emplace_back("SDL_AUDIODRIVER=dummy");
    env.push_back(std::string(StartupTrace::ENVIRONMENT_VARIABLE) + "=" + trace.string());
    return env;
}

struct Start {
    bool ok = false;
    std::string why;
    std::vector<StartupStep> steps;
};

// One start of the game in its own save folder under `scratch`.
Start LaunchOnce(const std::filesystem::path& game, const std::filesystem::path& scratch,
                 int savedLevel) {
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    WriteSave(scratch, savedLevel);
    const std::filesystem::path trace = scratch / "trace.txt";
    const std::filesystem::path log = scratch / "game.log";
    const std::string dataDir = scratch.string() + "/";

    std::vector<std::string> args = {game.string(), "--data-dir", dataDir, "--frames", kFrames};
    std::vector<char*> argv;
    // These pointers lead into the strings of `args`, so that vector must be complete by now and
    // outlive the spawn; a later push_back could move the strings. The same holds for `env` and
    // `envp`.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = ChildEnvironment(trace);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child carries out these actions in the order they were added: stdout must already be the
    // log when stderr is made a copy of it. Sharing one open file also lets both streams append
    // without overwriting each other.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);

    Start start;
    pid_t pid = 0;
    // Launch is the moment just before the new process is made: its linking counts.
    const auto launch = std::chrono::steady_clock::now();
    // posix_spawn returns the error number itself, hence strerror(spawned) below. It does not
    // search PATH, so a bare file name is looked up in the current folder.
    const int spawned = posix_spawn(&pid, game.c_str(), &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        start.why = "cannot start " + game.string() + ": " + std::strerror(spawned);
        return start;
    }
    int status = 0;
    const auto giveUp = std::chrono::steady_clock::now() + kLongestStart;
    // With WNOHANG the call returns 0 while the child still runs; once it has ended, the call
    // reaps it and fills in `status`.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(pid, SIGKILL);
            // Waits for the killed child to be gone, so that no zombie remains and nothing still
            // writes to the scratch folder when the next launch empties it.
            waitpid(pid, &status, 0);
            start.why = "the game did not end within a minute";
            return start;
        }
        // The pause does not blur the figures, since the times come from the trace and not from
        // when this loop notices the exit.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const auto launchNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(launch.time_since_epoch()).count();
    start.steps = ReadStartupTrace(ReadText(trace), launchNs);
    const bool board = std::any_of(start.steps.begin(), start.steps.end(), [](const auto& s) {
        return s.name == StartupTrace::BOARD_PRESENT;
    });
    // A bad exit counts as a failure even if the board was presented, and is reported ahead of a
    // missing board.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        start.why = "the game ended badly (status " + std::to_string(status) + "); its output:\n" +
                    ReadText(log);
    } else if (!board) {
        start.why = "the board was not presented within " + std::string(kFrames) +
                    " frames; the game's output:\n" + ReadText(log);
    } else {
        start.ok = true;
    }
    return start;
}

// Keeps the text before the third space: "0.52 0.58 0.59 1/467 9321" becomes "0.52 0.58 0.59". For
// empty text each find gives npos, npos + 1 wraps to 0, and the result is empty too.
std::string LoadAverage() {
    std::string text = ReadText("/proc/loadavg");
    return text.substr(0, text.find(' ', text.find(' ', text.find(' ') + 1) + 1));
}

}  // namespace

int StartupCommand(int argc, char** argv) {
    int runs = kDefaultRuns;
    // This build's game stays at index 0, which RunStartupBench takes as the one to compare the
    // others with.
    std::vector<std::filesystem::path> games = {BALLSORT_GAME_BINARY};
    try {
        for (int i = 2; i < argc; ++i) {
            const std::string_view arg = argv[i];
            if (arg == "--against") {
                if (i + 1 >= argc) throw CliError("--against needs a game binary");
                games.emplace_back(argv[++i]);
            } else if (i == 2) {
                // The run count is accepted only right after "startup"; a number following an
                // --against pair ends in the error below.
                runs = cli::ParseInt("RUNS", arg, 1, 1000);
            } else {
                throw CliError("startup takes a number of runs and --against GAME");
            }
        }
    } catch (const CliError& e) {
        std::fprintf(stderr, "ballsort-bench: %s\n", e.what());
        return 2;
    }
    return RunStartupBench(games, runs, kSavedLevel);
}

namespace {

void PrintSummary(const std::filesystem::path& game,
                  const std::vector<std::vector<StartupStep>>& starts) {
    const StartupSummary summary = Summarise(starts);
    std::printf("\n%s\n%-44s %9s %9s\n", game.c_str(), "ms from launch", "min", "median");
    for (const auto& [name, spread] : {std::pair{"first frame presented", summary.firstPresent},
                                       std::pair{"board frame presented", summary.boardPresent}})
        std::printf("%-44s %9.1f %9.1f\n", name, spread.min, spread.median);
    std::printf("board frame presented, each start:");
    for (const auto& start : starts)
        for (const StartupStep& step : start)
            if (step.name == StartupTrace::BOARD_PRESENT) std::printf(" %.1f", step.msSinceLaunch);
    std::printf("\n%-44s %9s %9s %5s\n", "step (medians, ms)", "took", "ended at", "runs");
    for (const StepFigures& step : summary.steps)
        std::printf("  %-42s %9.1f %9.1f %5d\n", step.name.c_str(), step.medianOwn,
                    step.medianSinceLaunch, step.runs);
}

}  // namespace

int RunStartupBench(const std::vector<std::filesystem::path>& games, int runs, int savedLevel) {
    std::error_code ec;
    // The process id in the name keeps two benches running at once from emptying each other's
    // folder.
    const std::filesystem::path scratch = std::filesystem::temp_directory_path(ec) /
                                          ("ballsort-startup-bench-" + std::to_string(getpid()));
    if (ec) {
        std::fprintf(stderr, "ballsort-bench: no temporary folder: %s\n", ec.message().c_str());
        return 1;
    }
    std::printf(
        "start-up: %d starts of each game after one to warm the caches, taken in turns, offscreen "
        "video, dummy audio, a save on level index %d; load average %s\n",
        runs, savedLevel, LoadAverage().c_str());
    std::vector<std::vector<std::vector<StartupStep>>> starts(games.size());
    int failed = 0;
    // Round 0 is the warm-up, so 10 runs of two games make 22 launches. A failure in round 0 still
    // counts towards the exit code.
    for (int i = 0; i <= runs; ++i) {
        for (std::size_t g = 0; g < games.size(); ++g) {
            Start start = LaunchOnce(games[g], scratch, savedLevel);
            if (!start.ok) {
                ++failed;
                std::fprintf(stderr, "ballsort-bench: %s, start %d: %s\n", games[g].c_str(), i,
                             start.why.c_str());
            } else if (i > 0) {
                starts[g].push_back(std::move(start.steps));
            }
        }
    }
    // Passing `ec` keeps a failed clean-up from throwing before the results are printed.
    std::filesystem::remove_all(scratch, ec);

    for (std::size_t g = 0; g < games.size(); ++g) PrintSummary(games[g], starts[g]);
    // In turns on the same machine at the same time: the ratio holds where the load does not.
    for (std::size_t g = 1; g < games.size(); ++g) {
        const StartupSummary ours = Summarise(starts[0]);
        const StartupSummary theirs = Summarise(starts[g]);
        // A ratio below 1 means the first game is quicker: medians of 800 and 1000 ms print 0.80.
        std::printf("\nthe first game against %s, median to median: first frame %.2f, board %.2f\n",
                    games[g].c_str(), ours.firstPresent.median / theirs.firstPresent.median,
                    ours.boardPresent.median / theirs.boardPresent.median);
    }
    std::printf("load average after: %s\n", LoadAverage().c_str());
    return failed == 0 ? 0 : 1;
}

}  // namespace bench
