// A key phrase with its format arguments, carried from the message catalogue to a label.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// A format argument: strings are translated themselves when shown; numbers print in decimal.
using TRValue = std::variant<std::string, std::int64_t, double>;
using TRArgs =
    std::optional<std::vector<TRValue>>;  // none: the phrase is shown unformatted of arguments

struct TRText final {
    TRText(std::string text, TRArgs parameters = std::nullopt)
        : text(std::move(text)), parameters(std::move(parameters)) {}

    bool operator==(const TRText&) const = default;

    std::string text;
    TRArgs parameters;
};
