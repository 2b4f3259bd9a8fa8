// Following the hints to the win, one tap at a time.
#include "scenes/WinPlayer.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/routines/Waits.h"
#include "play/UISortBallGame.h"
#include "play/UITube.h"

void WinPlayer::Awake() {
    game = GetComponent<UISortBallGame>();
    if (!game) return;
    hintListener = game->bestMoveEvent.Add([this](const std::vector<IndexMove>& moves) {
        if (!moves.empty()) nextMove = moves.front();
    });
    loadListener = game->levelLoadEvent.Add([this](int) { nextMove.reset(); });
}

void WinPlayer::Start() {
    if (!game) return;
    // The level's first hint may have come before this joined: ask again (nothing yet while the
    // solve still runs; its hint then comes by itself).
    game->ShowNextBestMove();
    StartRoutine(PlayCo());
}

void WinPlayer::OnDestroy() {
    if (!game) return;
    game->bestMoveEvent.Remove(hintListener);
    game->levelLoadEvent.Remove(loadListener);
}

engine::Routine WinPlayer::PlayCo() {
    while (!game->IsEndGame()) {
        engine::WaitUntil hinted([this] { return nextMove.has_value() || game->IsEndGame(); });
        co_await hinted;
        if (game->IsEndGame()) break;
        const IndexMove move = *nextMove;
        nextMove.reset();
        const auto& tubes = game->UiTubes();
        if (tubes.at(move.fromTubeIndex)) tubes.at(move.fromTubeIndex)->OnClick(true);
        co_await engine::WaitForSeconds(TAP_GAP);
        if (tubes.at(move.toTubeIndex)) tubes.at(move.toTubeIndex)->OnClick(true);
        co_await engine::WaitForSeconds(MOVE_GAP);
    }
    won = true;
    engine::Objects::Destroy(this);
}
