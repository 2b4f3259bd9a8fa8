// Fuzzes the command-line tool's board argument: it is refused with a message, or read as written.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/cli/CliArgs.h"
#include "app/cli/CliError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const SortBallModel board = cli::ParseBoard(text);
        if (board.ToString() != text) __builtin_trap();
        for (std::size_t from = 0; from < board.Tubes().size(); ++from)
            for (std::size_t to = 0; to < board.Tubes().size(); ++to)
                if (from != to)
                    (void)board.CanMove(static_cast<std::int32_t>(from),
                                        static_cast<std::int32_t>(to));
    } catch (const CliError&) {
        // refused with a message
    }
    return 0;
}
