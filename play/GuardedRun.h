// The game's last line of defence: an error that escaped everything else stops it cleanly.
#pragma once

#include <functional>

// Runs `body` and returns its exit code. What it throws ends the run with code 1 after one line
// on the error stream (the log's), "ballsort stopped: <why>", and the player's progress written
// when a save has been loaded; a save is never made only to be written.
class GuardedRun final {
public:
    static int Run(const std::function<int()>& body);

private:
    static int Stopped(const char* why);
};
