// Timestamped start-up steps for the start-up bench, written only when asked for.
#pragma once

#include <string_view>

// With the environment variable BALLSORT_STARTUP_TRACE naming a file, every step that ends is
// appended to it as one line, "<step name>\t<steady clock nanoseconds>", the first time a step of
// that name ends; the clock is the system's monotonic one, so another process can subtract its own
// readings. Without the variable every call returns at once. Thread-safe.
class StartupTrace final {
public:
    StartupTrace() = delete;

    static constexpr const char* ENVIRONMENT_VARIABLE = "BALLSORT_STARTUP_TRACE";
    static constexpr const char* FIRST_PRESENT = "first frame presented";
    // Ended by the game once the level of the save is dealt and then presented.
    static constexpr const char* BOARD_PRESENT = "board frame presented";

    // The step `name` ended now.
    static void Step(std::string_view name);
    // The step `name` ends with the next frame presented (the first frame that shows something
    // made now).
    static void StepAtNextPresent(std::string_view name);
    // A frame is on screen: ends FIRST_PRESENT once and whatever waited for a present.
    static void Presented();
};
