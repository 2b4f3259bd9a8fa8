// The start-up bench: launches the game binary offscreen several times and prints how long it
// took to show its first frame and the board of the saved level, step by step.
#pragma once

#include <filesystem>
#include <vector>

namespace bench {

// The "startup [RUNS] [--against GAME]..." command (RUNS 1 to 1000, default 10); argv[1] is
// "startup". Each --against adds another game binary, started in turns with this build's.
int StartupCommand(int argc, char** argv);

// `runs` timed starts of each game (after one untimed start that warms the disk caches), taken
// in turns, each in a fresh temporary save folder holding a save on `savedLevel`; then the ratio
// of the first game's medians to each other's. Returns the process exit code: 0 when every start
// showed the board.
int RunStartupBench(const std::vector<std::filesystem::path>& games, int runs, int savedLevel);

}  // namespace bench
