// Plays the loaded level to its win by itself, along the hints, tapping the tubes as a player
// would.
#pragma once

#include <optional>
#include <vector>

#include "core/IndexMove.h"
#include "engine/objects/Component.h"
#include "engine/objects/Event.h"
#include "engine/objects/Handle.h"
#include "engine/routines/Routine.h"

class UISortBallGame;

// For showing what follows a win (the game binary's `--open complete`): put it beside the game
// controller before the first frame. It plays one level and then leaves.
class WinPlayer final : public engine::Component {
public:
    static constexpr double TAP_GAP = 0.15;   // between the two taps of a move
    static constexpr double MOVE_GAP = 0.35;  // after a move, while its ball flies

    WinPlayer() = default;

    // True from the winning move on.
    bool Won() const { return won; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine PlayCo();

    engine::Handle<UISortBallGame> game;
    std::optional<IndexMove> nextMove;
    bool won = false;
    engine::ListenerId hintListener = 0;
    engine::ListenerId loadListener = 0;
};
