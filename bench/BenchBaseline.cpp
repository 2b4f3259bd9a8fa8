// Reading, merging and comparing baseline files.
#include "bench/BenchBaseline.h"

#include <cstdio>
#include <fstream>
#include <sstream>

// Names the rates, where a larger figure is the better one. PrintRatios inverts the ratio of every
// other name, so a new rate figure must be added here to read the right way round.
bool BenchBaseline::HigherIsBetter(const std::string& name) {
    return name == "positions_per_second" || name == "positions_per_user_second";
}

// Figures read before a malformed line stay in the object, and a repeated name keeps its last
// value.
bool BenchBaseline::Read(const std::string& path, std::string* error) {
    std::ifstream file(path);
    if (!file) {
        *error = "cannot read the baseline file " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string name;
        double value = 0;
        std::string rest;
        // A third word on the line is refused too. The value must be above zero because
        // PrintRatios divides by it.
        if (!(fields >> name >> value) || (fields >> rest) || !(value > 0)) {
            *error =
                path + ":" + std::to_string(number) + ": expected a name and a positive number";
            return false;
        }
        figures_[name] = value;
    }
    return true;
}

bool BenchBaseline::Merge(const std::string& path, std::string* error) const {
    BenchBaseline merged;
    // A missing file counts as empty, but a malformed one ends the merge here, before the
    // truncating open below could wipe it.
    if (std::ifstream(path)) {
        if (!merged.Read(path, error)) return false;
    }
    for (const auto& [name, value] : figures_) merged.figures_[name] = value;
    std::ofstream file(path, std::ios::trunc);
    for (const auto& [name, value] : merged.figures_) file << name << ' ' << value << '\n';
    if (!file) {
        *error = "cannot write the baseline file " + path;
        return false;
    }
    return true;
}

void BenchBaseline::PrintRatios(const BenchBaseline& baseline) const {
    bool any = false;
    for (const auto& [name, value] : figures_) {
        const auto it = baseline.figures_.find(name);
        if (it == baseline.figures_.end()) continue;
        // A rate of 200 now against 100 then gives 2.00, and so does a cost of 50 now against 100
        // then.
        const double ratio = HigherIsBetter(name) ? value / it->second : it->second / value;
        std::printf("ratio to baseline, %-26s %7.2f  (%g now, %g then)\n", name.c_str(), ratio,
                    value, it->second);
        any = true;
    }
    if (any) std::printf("ratios above 1 are improvements, below 1 regressions.\n");
}
