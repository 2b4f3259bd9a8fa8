// Parses trace lines and takes medians over starts.
#include "bench/StartupSteps.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "core/StartupTrace.h"

namespace bench {

namespace {

// The middle value, or the mean of the two middle ones; 0 for none.
double Median(std::vector<double> values) {
    // `values` is a copy, so sorting leaves the caller's order alone. For 4, 1, 3, 2 the middle
    // pair is 2 and 3, giving 2.5.
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

Spread SpreadOf(const std::vector<std::vector<StartupStep>>& starts, std::string_view name) {
    std::vector<double> times;
    for (const auto& start : starts)
        for (const StartupStep& step : start)
            if (step.name == name) times.push_back(step.msSinceLaunch);
    // Without this return, min_element would give the end iterator and dereferencing it would be
    // undefined.
    if (times.empty()) return {};
    return {static_cast<int>(times.size()), *std::min_element(times.begin(), times.end()),
            Median(times)};
}

}  // namespace

std::vector<StartupStep> ReadStartupTrace(std::string_view text, std::int64_t launchNs) {
    std::vector<StartupStep> steps;
    while (!text.empty()) {
        // A last line without a newline runs to the end of the text; the second min keeps
        // remove_prefix within bounds in that case.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // Splitting at the last tab lets a name contain tabs itself.
        const std::size_t tab = line.rfind('\t');
        if (tab == std::string_view::npos || tab == 0) continue;
        std::int64_t ns = 0;
        const char* first = line.data() + tab + 1;
        const char* last = line.data() + line.size();
        const auto [ptr, ec] = std::from_chars(first, last, ns);
        // The number must fill the rest of the line: "12x", an empty field and a value too big for
        // 64 bits are all skipped.
        if (ec != std::errc() || ptr != last || first == last) continue;
        // With a launch at 1000000000 ns, a stamp of 1012500000 becomes 12.5 ms.
        steps.push_back(
            {std::string(line.substr(0, tab)), static_cast<double>(ns - launchNs) / 1e6});
    }
    return steps;
}

StartupSummary Summarise(const std::vector<std::vector<StartupStep>>& starts) {
    std::map<std::string, std::vector<double>> since;
    std::map<std::string, std::vector<double>> own;
    for (const auto& start : starts) {
        double previous = 0;  // the first step is timed from the launch
        for (const StartupStep& step : start) {
            since[step.name].push_back(step.msSinceLaunch);
            // Steps at 10, 25 and 40 ms have own times of 10, 15 and 15. Medians are taken per
            // step, so the own times need not add up to the total.
            own[step.name].push_back(step.msSinceLaunch - previous);
            previous = step.msSinceLaunch;
        }
    }
    StartupSummary summary;
    summary.firstPresent = SpreadOf(starts, StartupTrace::FIRST_PRESENT);
    summary.boardPresent = SpreadOf(starts, StartupTrace::BOARD_PRESENT);
    for (const auto& [name, times] : since)
        summary.steps.push_back(
            {name, static_cast<int>(times.size()), Median(times), Median(own[name])});
    // The map hands the steps over by name, and the stable sort keeps that order between equal
    // medians.
    std::stable_sort(summary.steps.begin(), summary.steps.end(),
                     [](const StepFigures& a, const StepFigures& b) {
                         return a.medianSinceLaunch < b.medianSinceLaunch;
                     });
    return summary;
}

}  // namespace bench
