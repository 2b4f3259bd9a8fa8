// The command-line tool's entry: deal, rand, solve, explore, level and catalogue commands.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// Runs one command line (without the program name). Returns the exit code: 0 on success, 1 when
// a catalogue check finds faults or a file cannot be written, 2 for a wrong command line or
// malformed input, after one line on err saying what is wrong.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace cli
