// Reading the game's start-up trace and summing up several starts: min, median, each step's share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct StartupStep {
    std::string name;
    double msSinceLaunch = 0;
};

// The steps of one start in the order they were written, timed from `launchNs` (the same
// monotonic clock as the trace). A line that is not "<name>\t<nanoseconds>" is skipped.
std::vector<StartupStep> ReadStartupTrace(std::string_view text, std::int64_t launchNs);

struct StepFigures {
    std::string name;
    int runs = 0;  // starts that reached this step
    double medianSinceLaunch = 0;
    double medianOwn = 0;  // from the step written before it in the same start
};

struct Spread {
    int runs = 0;
    double min = 0;
    double median = 0;
};

struct StartupSummary {
    Spread firstPresent;
    Spread boardPresent;
    std::vector<StepFigures> steps;  // by median time since launch
};

StartupSummary Summarise(const std::vector<std::vector<StartupStep>>& starts);

}  // namespace bench
