// A wrong command line or malformed input: the tool prints the one-line message and exits with 2.
#pragma once

#include <stdexcept>
#include <string>

class CliError final : public std::runtime_error {
public:
    explicit CliError(const std::string& message) : std::runtime_error(message) {}
};
