// The tap gate: which taps the player may make while the pet teaches or helps.
#pragma once

#include "core/IndexMove.h"

// The game controller owns one and hands it out by reference; the pet narrows it to a single
// move during its tutorial and closes it while it plays help moves itself.
class EnableMove final {
public:
    enum class Type { NONE = 0, ALL = 1, SINGLE = 2 };

    bool FromIndexEnabled(int fromIndex) const;
    bool ToIndexEnabled(int toIndex) const;

    void EnableAll() { type = Type::ALL; }
    void DisableAll() { type = Type::NONE; }
    void EnableSingle(IndexMove m);

    Type type = Type::ALL;
    IndexMove move{0, 0};  // meaningful only while type is SINGLE
};
