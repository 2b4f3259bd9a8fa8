// The game's start: loading scene, then the main scene on the asked level, saving where told.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/SortBallGameLevelGenerator.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/Objects.h"
#include "play/GameSave.h"
#include "play/UISortBallGame.h"
#include "scenes/StartGame.h"
#include "tests/support/ScratchFolder.h"
#include "util/SceneLoader.h"

namespace {

TEST(StartGame, OpensTheLoadingSceneThenTheMainSceneOnTheAskedLevel) {
    engine::HeadlessRunner runner;
    const ScratchFolder scratch("ballsort-start-");
    const auto& folder = scratch.Path();
    // The result is empty on success and holds a refusal otherwise, hence the false. Levels are
    // zero-based indexes, so 3 is the fourth level.
    ASSERT_FALSE(StartGame({.dataDir = folder, .level = 3}));
    // This is looked up before the first step, while the loading scene is still the current one.
    EXPECT_NE(engine::Objects::FindObjectOfType<SceneLoader>(), nullptr);

    // The game object does not exist until the main scene has loaded, so the condition tests the
    // pointer first. The wait gives up after 600 steps.
    const bool playing = runner.StepUntil(
        [] {
            const auto* game = engine::Objects::FindObjectOfType<UISortBallGame>();
            return game && game->CurrentLevelIndex() == 3;
        },
        600);
    ASSERT_TRUE(playing);
    EXPECT_EQ(engine::Objects::FindObjectOfType<SceneLoader>(), nullptr)
        << "the loading scene is gone";
    EXPECT_EQ(std::filesystem::path(GameSave::Instance().Path()), folder / "save.json");
}

TEST(StartGame, RefusesALevelOutsideTheCatalogueBeforeStartingAnything) {
    const int count = SortBallGameLevelGenerator::Instance().Count();
    // Options without a level are accepted, since asking for one is optional.
    EXPECT_FALSE(CheckGameStart({}));
    EXPECT_FALSE(CheckGameStart({.level = count - 1}));
    // These are the nearest values outside the valid range of 0 to count - 1, one on each side.
    for (const int level : {count, -1}) {
        const auto refusal = CheckGameStart({.level = level});
        ASSERT_TRUE(refusal) << level;
        EXPECT_EQ(refusal->cause, GameStartRefusal::Cause::OPTIONS) << "a command-line mistake";
    }
}

}  // namespace
