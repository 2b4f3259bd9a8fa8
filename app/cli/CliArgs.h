// Reading the tool's arguments: integers in range and board strings, with one-line errors.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/SortBallModel.h"

namespace cli {

// The integer written in text, named `what` in the error when it is not one or is out of range.
std::int32_t ParseInt(std::string_view what, std::string_view text, std::int64_t min,
                      std::int64_t max);
// A board string: tubes of at most four balls "a" to "z", separated by ",".
SortBallModel ParseBoard(std::string_view text);

}  // namespace cli
