// Plays levels in a row headless, each won by the pet's help bought with coins: the soak run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pet/CallButton.h"

// The real game from its loading scene on, on a headless engine at a fixed time step with
// adverts off, silent, and the save file in a fresh temporary folder of its own. Each level is
// played through the pointer as a player leaning on the pet would: coins in, the call button, the
// coin button of the offer, the pet's moves, again until the win, then Next on the level complete
// screen. A rate-us prompt on the way is answered "later". Every warning or error the log gets
// while it runs counts against it (and is still written where the log writes; information
// lines are not).
class Soak final {
public:
    // The first level where the call button is offered at load.
    static constexpr int FIRST_LEVEL_INDEX = CallButton::FIRST_LEVEL_INDEX;
    // Resident size is taken after this many levels, to compare with the size at the end.
    static constexpr int CHECKPOINT_LEVELS = 100;
    // Each resident size is the least at the wins of this many levels in a row, up to its own:
    // what the system still counts of a level's freed memory differs from level to level.
    static constexpr int FLOOR_LEVELS = 10;
    // How much the resident size may grow from the checkpoint to the end.
    static constexpr double MOST_GROWTH = 0.05;

    struct Options {
        int firstLevel = FIRST_LEVEL_INDEX;
        int levels = 50;
    };

    struct Report {
        int levelsPlayed = 0;
        int levelsWon = 0;
        int helpsBought = 0;
        std::int64_t frames = 0;
        double seconds = 0;  // real time the run took
        std::int64_t residentAtCheckpoint =
            0;  // bytes after CHECKPOINT_LEVELS levels (see FLOOR_LEVELS); 0 if not reached
        std::int64_t residentAtEnd = 0;     // bytes after the last level
        std::vector<std::string> warnings;  // every warning and error logged, in order
        std::string failure;                // why the run stopped early; empty when it did not

        // Every level won, nothing logged and, past the checkpoint, the memory flat.
        bool Passed() const;
        // The figures, one a line, for the console.
        std::string Text() const;
    };

    Soak() = delete;

    // Why these options cannot run on the catalogue, or empty.
    static std::string Check(const Options& options);
    // Needs no engine of the caller's: it makes its own and leaves none behind.
    static Report Run(const Options& options);
};
