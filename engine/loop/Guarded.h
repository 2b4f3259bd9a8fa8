// Runs one call into game code and logs what it throws, so that one failing component does not stop
// the frame.
#pragma once

#include <exception>
#include <string>

#include "core/Log.h"

namespace engine {

// describe() names the call for the log ("Update of 'board'"); it runs only on a failure.
template <typename Describe, typename F>
void Guarded(Describe&& describe, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(describe()) + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(describe()) + " failed");
    }
}

}  // namespace engine
