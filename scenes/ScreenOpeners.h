// The screens the game binary can open by name (--open), each opened the way a player opens it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/routines/Task.h"

// Each screen adds one entry to the table in ScreenOpeners.cpp. An opener runs once the level is
// on the board, presses what a player presses to reach its screen, and ends when the screen is
// there to be seen (its fade in has ended); it returns false when the screen could not be opened.
struct ScreenOpener final {
    const char* name;
    engine::Task<bool> (*open)();
};

class ScreenOpeners final {
public:
    ScreenOpeners() = delete;

    static std::span<const ScreenOpener> All();
    static const ScreenOpener* Find(std::string_view name);
    // "menu, settings, ...": for messages.
    static std::string Names();
};
