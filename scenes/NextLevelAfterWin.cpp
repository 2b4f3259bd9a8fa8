// Two seconds after levelCompleteEvent, NextLevel(false).
#include "scenes/NextLevelAfterWin.h"

#include "engine/GameObject.h"
#include "engine/Waits.h"
#include "play/UISortBallGame.h"

// Waits DELAY_SECONDS after the game's level complete event and then calls NextLevel(false): Awake
// subscribes a routine to the event, and OnDestroy takes that listener off again.
void NextLevelAfterWin::Awake() {
    game = GetComponent<UISortBallGame>();
    if (game) listener = game->levelCompleteEvent.Add([this] { StartRoutine(MoveOnCo()); });
}

void NextLevelAfterWin::OnDestroy() {
    if (game) game->levelCompleteEvent.Remove(listener);
}

engine::Routine NextLevelAfterWin::MoveOnCo() {
    co_await engine::WaitForSeconds(DELAY_SECONDS);
    if (game) game->NextLevel(false);
}
