// The frame bench of the game binary: CPU per frame on the board and on each screen, and the worst
// main-thread frame of a scripted play of the biggest levels.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Runs the real game on SDL's software renderer into an offscreen picture of a window's size,
// at a fixed time step, with adverts off and the save file in a temporary folder of its own.
class FrameBench final {
public:
    // How many of the biggest levels the scripted play goes through.
    static constexpr int PLAY_LEVELS = 20;
    // The figures it is held to: CPU per frame at rest, and the worst frame of play.
    static constexpr double REST_FRAME_MS = 1.0;
    static constexpr double PLAY_FRAME_MS = 16.0;

    struct Options {
        int frames = 600;                   // frames measured on each screen
        std::optional<int> level;           // the board's level; the biggest one when not given
        std::optional<std::string> screen;  // only this screen; the board and every screen if not
        std::optional<std::string> language;
        bool play = false;  // the scripted play instead of the screens
        int width = 360;    // the window's size
        int height = 640;
    };

    FrameBench() = delete;

    // The biggest levels of the catalogue, most tubes first, then most balls, then the longest
    // best solution; ties by index.
    static std::vector<int> BiggestLevels(int count);
    // Prints its figures on the standard output; 0 when every screen opened (or the play went
    // through), 1 otherwise. The targets are printed beside the figures, not enforced: the
    // machine may be busy.
    static int Run(const Options& options);
};
