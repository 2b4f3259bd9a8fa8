// The saved game's instance in the platform's data folder, apart from GameSave.cpp so that reading
// and writing save files needs no engine.
#include "engine/platform/Services.h"
#include "play/GameSave.h"

GameSave::GameSave() : GameSave(engine::Services::App().DataFolder()) {}
