// Silences the game's log for a fuzzer: millions of runs each reporting a damaged input drown the
// fuzzer's own output.
#pragma once

#include "core/Log.h"

inline void SilenceLog() {
    static const bool silenced = [] {
        Log::SetSink([](LogLevel, std::string_view) {});
        return true;
    }();
    (void)silenced;
}
