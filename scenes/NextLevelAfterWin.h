// Moves on to the next level a moment after a win, standing in for the level complete screen.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class UISortBallGame;

// Sits on the controller's object; the level complete screen replaces it.
class NextLevelAfterWin final : public engine::Component {
public:
    static constexpr double DELAY_SECONDS = 2.0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine MoveOnCo();

    engine::Handle<UISortBallGame> game;
    engine::ListenerId listener = 0;
};
