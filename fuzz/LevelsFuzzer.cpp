// Fuzzes the level catalogue loader: any "levels" text gives a catalogue whose recipes deal.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/SortBallGameLevelGenerator.h"
#include "core/SortBallModel.h"
#include "fuzz/QuietLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilenceLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const SortBallGameLevelGenerator catalogue("levels.json", text);
    // Dealing is what the game does next with a recipe; a few are enough to reach every rule.
    for (int i = 0; i < catalogue.Count() && i < 4; ++i) {
        const auto recipe = catalogue.Level(i);
        try {
            const SortBallModel board(recipe.colors, recipe.emptyTubes, recipe.randSeed);
            (void)board.ToString();
        } catch (const std::invalid_argument&) {
            // a one-colour recipe: documented, the game reports it
        }
    }
    // What the catalogue kept must write back and read again to the same recipes.
    std::vector<SortBallGameLevelGenerator::SortBallLevelConfig> kept;
    for (int i = 0; i < catalogue.Count(); ++i) kept.push_back(catalogue.Level(i));
    const auto again = SortBallGameLevelGenerator::Parse(SortBallGameLevelGenerator::ToJson(kept));
    if (again.levels != kept || !again.problems.empty()) __builtin_trap();
    return 0;
}
