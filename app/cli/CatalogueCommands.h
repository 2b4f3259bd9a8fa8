// The "catalogue generate" and "catalogue verify" commands.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// args[0] is "catalogue". Throws CliError for a wrong command line.
int Catalogue(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace cli
