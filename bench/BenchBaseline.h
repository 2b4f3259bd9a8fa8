// The figures of one bench run, kept in a file so that a later run prints its ratio to them.
#pragma once

#include <map>
#include <string>

// A text file of "name value" lines. Each figure says whether more is better, so every ratio
// reads the same way: above 1 is an improvement, below 1 a regression.
class BenchBaseline final {
public:
    void Set(const std::string& name, double value) { figures_[name] = value; }

    // False with a message in *error when the file cannot be read or is malformed.
    bool Read(const std::string& path, std::string* error);
    // Adds this run's figures to those already in the file (a run of another command keeps its
    // own), and writes it; false with a message when it cannot be written.
    bool Merge(const std::string& path, std::string* error) const;
    // One line per figure measured now and in the baseline.
    void PrintRatios(const BenchBaseline& baseline) const;

private:
    static bool HigherIsBetter(const std::string& name);

    std::map<std::string, double> figures_;
};
