// The start-up bench: launches the game binary offscreen several times and prints how long it
// took to show its first frame and the board of the saved level, step by step.
#pragma once

#include <filesystem>

namespace bench {

// The "startup [RUNS]" command (RUNS 1 to 1000, default 10); argv[1] is "startup".
int StartupCommand(int argc, char** argv);

// `runs` timed starts (after one untimed start that warms the disk caches), each in a fresh
// temporary save folder holding a save on `savedLevel`. Returns the process exit code: 0 when
// every start showed the board.
int RunStartupBench(const std::filesystem::path& game, int runs, int savedLevel);

}  // namespace bench
