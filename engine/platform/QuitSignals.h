// The process being asked to end (SIGTERM, SIGINT), turned into a flag the frame loop polls.
#pragma once

namespace engine {

// The handler only sets the flag: the loop notices it between frames, saves and ends normally,
// which no signal handler could do safely itself.
class QuitSignals final {
public:
    QuitSignals() = delete;

    // Installs the handler for SIGTERM and SIGINT. Call before a window opens: SDL then keeps
    // ours instead of installing its own.
    static void Install();
    static bool Received();
};

}  // namespace engine
