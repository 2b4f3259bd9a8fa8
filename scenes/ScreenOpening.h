// Opens the screen the command line asked for, once the level is on the board, and tells when it is
// open.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/routines/Task.h"

// On its own object of the main scene. The game binary takes its picture once IsOpen() holds.
class ScreenOpening final : public engine::Component {
public:
    // The most frames of the game's fixed step (1/60 s) a screen is waited for: generous, as the
    // level complete screen first plays its level to the win, about two moves a second.
    static constexpr int MOST_FRAMES = 20000;

    explicit ScreenOpening(std::string screen) : screen_(std::move(screen)) {}

    // The one in the scene: open, or failed to open.
    static bool IsOpen();
    static bool Failed();

protected:
    void Start() override;

private:
    engine::Task<> OpenTask();

    std::string screen_;
    bool open_ = false;
    bool failed_ = false;
};
