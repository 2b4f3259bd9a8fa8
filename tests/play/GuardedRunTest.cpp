// The game's top-level catch: the exit code, the one line on the error stream, the save kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/loop/HeadlessRunner.h"
#include "engine/platform/Services.h"
#include "play/GameSave.h"
#include "play/GuardedRun.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// The game's save lives for the process, so every case shares its folder.
const std::string& SaveFolder() {
    static const ScratchFolder scratch("ballsort-guard-");
    static const std::string folder = scratch.Path().string() + "/";
    return folder;
}

// The player's save loaded, as the game has it by the time anything can throw; made with an
// engine that is gone again, as it is once an error has unwound out of the game.
GameSave& LoadedSave() {
    if (!GameSave::IfMade()) {
        engine::HeadlessRunner runner;
        engine::Services::App().SetDataFolder(SaveFolder());
        GameSave::Instance().Load();
    }
    return GameSave::Instance();
}

struct Escape {
    const char* name;
    std::function<int()> body;
    const char* line;
};

void PrintTo(const Escape& escape, std::ostream* out) {
    *out << escape.name;
}

class WhatEscapesTheGame : public ::testing::TestWithParam<Escape> {};

TEST_P(WhatEscapesTheGame, StopsItWithOneLineAndKeepsTheSave) {
    GameSave& save = LoadedSave();
    fs::remove(save.Path());
    save.data.coins = 321;  // progress not yet written when the error came

    testing::internal::CaptureStderr();
    const int code = GuardedRun::Run(GetParam().body);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(code, 1);
    EXPECT_EQ(err, std::string("[error] ") + GetParam().line + "\n");
    GameSave reread(SaveFolder());
    reread.Load();
    EXPECT_EQ(reread.data.coins, 321);
}

INSTANTIATE_TEST_SUITE_P(
    Throws, WhatEscapesTheGame,
    ::testing::Values(
        Escape{"AnError", []() -> int { throw std::runtime_error("the level file has no tubes"); },
               "ballsort stopped: the level file has no tubes"},
        Escape{"SomethingElse", []() -> int { throw 42; }, "ballsort stopped: unknown error"}),
    [](const ::testing::TestParamInfo<Escape>& info) { return std::string(info.param.name); });

TEST(GuardedRun, PassesAnOrdinaryEndThroughWithoutAWordOrASave) {
    GameSave& save = LoadedSave();
    fs::remove(save.Path());
    testing::internal::CaptureStderr();
    EXPECT_EQ(GuardedRun::Run([] { return 2; }), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(save.Path()));
}

}  // namespace
