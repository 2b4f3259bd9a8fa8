// Checks of integers and board strings before they reach the core, which trusts its callers.
#include "app/cli/CliArgs.h"

#include <charconv>

#include "app/cli/CliError.h"
#include "core/SortBallGameLevelGenerator.h"

namespace cli {

// Turns command-line text into integers and boards, throwing CliError with a one-line message when
// the text does not fit. ParseInt reads into 64 bits and then applies the caller's range, which
// must itself lie within 32 bits for the final cast to keep the value. ParseBoard checks the whole
// string before it builds a model from it.
std::int32_t ParseInt(std::string_view what, std::string_view text, std::int64_t min,
                      std::int64_t max) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An overflowing number gets past this test, since from_chars still consumes its digits, and
    // is then reported as out of range.
    if (text.empty() || ec == std::errc::invalid_argument || end != text.data() + text.size())
        throw CliError(std::string(what) + " must be an integer, not '" + std::string(text) + "'");
    if (ec == std::errc::result_out_of_range || value < min || value > max)
        throw CliError(std::string(what) + " must be from " + std::to_string(min) + " to " +
                       std::to_string(max) + ", not " + std::string(text));
    return static_cast<std::int32_t>(value);
}

SortBallModel ParseBoard(std::string_view text) {
    if (text.empty()) throw CliError("the board string is empty");
    int tube = 0;
    int balls = 0;
    for (const char ch : text) {
        if (ch == ',') {
            ++tube;
            balls = 0;
            continue;
        }
        if (ch < 'a' || ch > 'z')
            throw CliError(std::string("unknown ball character '") + ch +
                           "' in the board (balls are a to z)");
        if (++balls > TubeModel::MAX_ITEMS)
            throw CliError("tube " + std::to_string(tube) + " holds more than " +
                           std::to_string(TubeModel::MAX_ITEMS) + " balls");
    }
    // Commas separate tubes, so there is one more tube than commas: ",," is three empty tubes.
    if (tube + 1 > SortBallGameLevelGenerator::MAX_TUBES)
        throw CliError("the board has " + std::to_string(tube + 1) + " tubes; at most " +
                       std::to_string(SortBallGameLevelGenerator::MAX_TUBES) + " are supported");
    SortBallModel board;
    board.SetupFromString(text);
    return board;
}

}  // namespace cli
