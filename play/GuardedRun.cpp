// Catching what escaped the game, logging it and keeping the player's progress.
#include "play/GuardedRun.h"

#include <exception>
#include <string>

#include "core/Log.h"
#include "play/GameSave.h"

int GuardedRun::Run(const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& e) {
        return Stopped(e.what());
    } catch (...) {
        return Stopped("unknown error");
    }
}

int GuardedRun::Stopped(const char* why) {
    Log::Error(std::string("ballsort stopped: ") + why);
    if (const GameSave* save = GameSave::IfMade()) save->Save();
    return 1;
}
