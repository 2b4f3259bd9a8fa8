// Level select over a catalogue of 60 levels: three pages, the last one partly empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Resources.h"
#include "core/SortBallGameLevelGenerator.h"
#include "engine/routines/Forget.h"
#include "menus/LevelSelect.h"
#include "play/GameSave.h"
#include "scenes/LevelSelectBuilder.h"
#include "tests/menus/MenuHarness.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Runs level select against a catalogue cut to 60 levels and checks how its last page is filled.
// While the program's globals are initialised, a lambda builds a folder with a shortened
// levels.json and points Resources at it. The test then opens the menu on the last level and reads
// the page, labels and buttons.
constexpr int LEVELS = 60;

// The packaged data with the catalogue cut to its first 60 recipes, in place before anything
// reads the catalogue (it is read once per process).
const bool shortCatalogue = [] {
    namespace fs = std::filesystem;
    const fs::path real = Resources::Root();
    // Static, so the folder object outlives this lambda: Resources still points at the folder when
    // the test runs.
    static const ScratchFolder scratch("ballsort-short-catalogue-");
    const fs::path& root = scratch.Path();
    // The catalogue is left out of the links, so the write below makes a new file instead of
    // following a link into the real data.
    for (const auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "levels.json")
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    // A separate generator parses the full list here; calling Instance() would fix the uncut
    // catalogue for the whole process.
    SortBallGameLevelGenerator all("levels.json", Resources::LoadText("levels"));
    std::vector<SortBallGameLevelGenerator::SortBallLevelConfig> first(
        all.Levels().begin(), all.Levels().begin() + LEVELS);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // root changes.
    std::ofstream(root / "levels.json") << SortBallGameLevelGenerator::ToJson(first);
    Resources::SetRoot(root);
    return true;
}();

TEST(ShortCatalogue, SixtyLevelsMakeThreePagesAndTheLastLeavesFifteenButtonsHidden) {
    ASSERT_TRUE(shortCatalogue);
    PlayDriver driver(0);
    ASSERT_EQ(SortBallGameLevelGenerator::Instance().Count(), LEVELS);
    // Levels count from 0, so 59 is the last; with 25 items a page, 59 / 25 gives page 2.
    GameSave::Instance().data.levelIndex = 59;
    auto* menu = BuildOnCanvas<LevelSelect>(
        [](engine::GameObject* canvas) { return LevelSelectBuilder::BuildMenu(canvas); });
    EXPECT_EQ(menu->PageCount(), 3);
    engine::Forget(menu->Show(nullptr, false));
    driver.StepSeconds(0.5);
    ASSERT_EQ(menu->CurrentPage(), 2);
    for (int i = 0; i < 10; ++i) {
        // Pages 0 and 1 hold 50 levels, so the first label here is 51 and the tenth is 60.
        EXPECT_EQ(menu->items[i]->levelText->Text(), std::to_string(51 + i));
        EXPECT_FLOAT_EQ(menu->items[i]->GetComponent<engine::ui::CanvasGroup>()->alpha, 1.0f);
    }
    // The remaining 15 items must be both transparent and not interactable, since an invisible
    // button could otherwise still take a tap.
    for (int i = 10; i < LevelSelect::ITEMS_PER_PAGE; ++i) {
        EXPECT_FLOAT_EQ(menu->items[i]->GetComponent<engine::ui::CanvasGroup>()->alpha, 0.0f) << i;
        EXPECT_FALSE(menu->items[i]->GetComponent<engine::ui::Button>()->interactable) << i;
    }
    EXPECT_FALSE(menu->rightButton->interactable);
    EXPECT_TRUE(menu->leftButton->interactable);
}

}  // namespace
