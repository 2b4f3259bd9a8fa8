// Waiting for the level to rest on the board, then running the screen's opener.
#include "scenes/ScreenOpening.h"

#include <exception>

#include "core/Log.h"
#include "engine/objects/Objects.h"
#include "engine/routines/Forget.h"
#include "engine/routines/Waits.h"
#include "play/UIBall.h"
#include "play/UISortBallGame.h"
#include "play/UITube.h"
#include "scenes/ScreenOpeners.h"

namespace {

// A level is on the board once it is loaded and none of its balls is still falling into place.
bool LevelOnBoard() {
    const UISortBallGame* game = engine::Objects::FindObjectOfType<UISortBallGame>();
    // A negative index or an empty tube list means that no level is loaded yet.
    if (!game || game->CurrentLevelIndex() < 0 || game->UiTubes().empty()) return false;
    for (const auto& tube : game->UiTubes()) {
        if (!tube) return false;
        // An empty ball slot is fine, but one busy ball keeps the whole level waiting.
        for (const auto& ball : tube->Balls())
            if (ball && ball->Busy()) return false;
    }
    return true;
}

ScreenOpening* Current() {
    return engine::Objects::FindObjectOfType<ScreenOpening>();
}

}  // namespace

bool ScreenOpening::IsOpen() {
    // With no such component in the scene, both queries answer false, just as they do while the
    // opening is under way.
    const ScreenOpening* opening = Current();
    return opening && opening->open_;
}

bool ScreenOpening::Failed() {
    const ScreenOpening* opening = Current();
    return opening && opening->failed_;
}

void ScreenOpening::Start() {
    // Start returns at once and the task runs on by itself; its outcome is told through the two
    // flags.
    engine::Forget(OpenTask());
}

engine::Task<> ScreenOpening::OpenTask() {
    const ScreenOpener* opener = ScreenOpeners::Find(screen_);
    // An unknown name fails before any wait for the level.
    if (!opener) {
        failed_ = true;
        Log::Error("There is no screen \"" + screen_ + "\" to open; the screens are " +
                   ScreenOpeners::Names());
        co_return;
    }
    engine::WaitUntil onBoard(&LevelOnBoard);
    co_await onBoard;
    bool opened = false;
    // A throwing opener counts as one that returned false, so the failure still reaches failed_.
    try {
        opened = co_await opener->open();
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
    // From here on exactly one of the flags is true.
    open_ = opened;
    failed_ = !opened;
    if (opened)
        Log::Info("Opened the screen \"" + screen_ + "\"");
    else
        Log::Error("The screen \"" + screen_ + "\" did not open");
}
